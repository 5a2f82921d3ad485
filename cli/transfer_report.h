// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>

#include "cli/progress_bar.h"
#include "link/transfer_observer.h"

namespace vantrel {

// How the tool follows a transfer: a bar per phase on the error stream
// when asked for, the bytes a whole write moved, and the stop signals. A
// first signal ends a read after its current byte and the writes after the
// block being written, which leaves the timer waiting for nothing; a
// second one ends a write at once, inside its block.
class TransferReport : public TransferObserver {
 public:
  TransferReport(std::ostream& err, bool showProgress) : err_(err), showProgress_(showProgress) {}

  void phaseBegan(const TransferPhase& phase) override;
  void progress(int position) override;
  void phaseEnded(bool whole) override;
  StopRequest stopRequest() override;

 private:
  std::ostream& err_;
  bool showProgress_;
  std::optional<ProgressBar> bar_;
  std::optional<TransferPhase> phase_;
  bool toldStopping_ = false;
};

// "3 bytes written in 2 blocks".
void SayWritten(std::ostream& err, int bytes, int blocks);

}  // namespace vantrel
