// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

#include "link/image_transfer.h"
#include "link/link_failure.h"

namespace vantrel {

// How a transfer with the timer ended, as far as the windows can see it:
// the step that failed, the bytes that got through before, the line's own
// words for the last read or write that failed, and what the link itself
// found wrong, when it did.
struct TransferFailure {
  TransferResult result = TransferResult::Done;
  int bytesMoved = 0;
  int bytesAsked = 0;
  std::string portReason;
  LinkFailure link;
  std::string portName;  // the port the transfer was on
};

// "Nothing was written to the timer.", where a programming stopped before
// its first byte went out.
QString nothingWritten();

// How far a write that failed came, where `total` bytes were to go; past
// none, the timer holds neither what it held nor what was meant, and the
// user must not fly it like that. `changedOnly` when the bytes to go were
// those that differed.
QString howFarWritten(int written, int total, bool changedOnly);

// A text about the port `portName`, led by its name: "ttyUSB0: ...".
QString onPort(const std::string& portName, const QString& text);

// The words that tell a user why a transfer failed, shown under the
// failure's own text ("Read Error", "Write Error"): the port, why, and for
// a timer that did not answer, what to look at.
QString transferFailureReason(const TransferFailure& failure);

}  // namespace vantrel
