// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/transfer_report.h"

#include "cli/stop_signals.h"

namespace vantrel {

void TransferReport::phaseBegan(const TransferPhase& phase) {
  phase_ = phase;
  if (showProgress_) {
    bar_.emplace(err_, phase.status, phase.first, phase.end);
  }
}

void TransferReport::progress(int position) {
  if (bar_) {
    bar_->show(position);
  }
}

// The bar's line ends with its phase, whether or not it got to the last
// byte.
void TransferReport::phaseEnded(bool whole) {
  bar_.reset();
  const bool wrote = phase_ && phase_->step == TransferStep::Write;
  if (wrote && whole && StopSignals::caught() == 0) {
    SayWritten(err_, phase_->end, phase_->blocks);
  }
  phase_.reset();
}

StopRequest TransferReport::stopRequest() {
  if (StopSignals::caught() == 0) {
    return StopRequest::None;
  }
  const bool writing = phase_ && phase_->step == TransferStep::Write;
  if (!writing || StopSignals::count() >= 2) {
    return StopRequest::AtOnce;
  }
  if (!toldStopping_) {
    toldStopping_ = true;
    err_ << (showProgress_ ? "\n" : "") << "stopping after this block…\n";
  }
  return StopRequest::AfterBlock;
}

void SayWritten(std::ostream& err, int bytes, int blocks) {
  err << bytes << (bytes == 1 ? " byte" : " bytes") << " written in " << blocks
      << (blocks == 1 ? " block\n" : " blocks\n");
}

}  // namespace vantrel
