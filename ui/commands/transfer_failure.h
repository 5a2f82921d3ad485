// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

#include "link/image_transfer.h"

namespace vantrel {

// How a transfer with the timer ended, as far as the windows can see it:
// the step that failed, the bytes that got through before, and the line's
// own words for the last read or write that failed.
struct TransferFailure {
  TransferResult result = TransferResult::Done;
  int bytesMoved = 0;
  int bytesAsked = 0;
  std::string portReason;
};

// The words that tell a user why a transfer failed, shown under the
// failure's own text ("Read Error", "Write Error").
QString transferFailureReason(const TransferFailure& failure);

}  // namespace vantrel
