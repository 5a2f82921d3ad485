// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/transfer_words.h"

namespace vantrel {

QString TransferWords::readError() {
  //: A box's whole message when the timer could not be read.
  return tr("Read Error");
}

QString TransferWords::writeError() {
  //: A box's whole message when the timer could not be written.
  return tr("Write Error");
}

QString TransferWords::verifyError() {
  //: A box's whole message when the timer, read back after a write, did not hold what was written.
  return tr("Verify Error");
}

QString TransferWords::connectionError() {
  //: A box's whole message when the timer did not answer on the serial port.
  return tr("Connection Error");
}

QString TransferWords::readBackNote() {
  return tr("The timer was written, but it could not be read back to check it.");
}

}  // namespace vantrel
