// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/image_transfer.h"
#include "link/transfer_observer.h"

namespace vantrel {

enum class TransferEnding {
  Done,
  Failed,           // an exchange of `step` did not get through
  Stopped,          // a stop was taken in `step`, or before it began
  BackupNotKept,    // nothing was written
  NothingChosen,    // the timer was read, and nothing was to be written
  ReadBackDiffers,  // the timer does not hold what was written
};

// How a transfer ended, and where: the phase it ended in, how that phase's
// exchange went, and how far it came. The port's lastFailure() tells the
// link's reason for a failure.
struct TransferOutcome {
  TransferEnding ending = TransferEnding::Done;
  TransferStep step = TransferStep::Read;
  TransferResult result = TransferResult::Done;
  int bytesMoved = 0;  // of the phase it ended in; over all the blocks of a write
  int bytesAsked = 0;

  bool done() const { return ending == TransferEnding::Done; }
};

}  // namespace vantrel
