// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/verify_command.h"

#include "cli/stop_signals.h"

namespace vantrel {

int VerifyCommand(ToolContext& tool, const std::string& portName, const std::string& fileName) {
  TimerImage wanted;
  FileOutcome read;
  if (tool.loadImage(wanted, fileName, Exit::Trouble, read) != Exit::Success ||
      !tool.holdsWholeImage(fileName, read, "compared")) {
    return Exit::Trouble;
  }
  const StopSignals stop;
  SerialPort port;
  if (!tool.openPort(port, portName)) {
    return Exit::Trouble;
  }
  TimerImage stored;
  const TransferResult result = tool.readTimer(port, stored, "Read eeprom");
  port.close();
  if (StopSignals::caught() != 0) {
    return tool.stopped("the timer's image is as it was");
  }
  if (result != TransferResult::Done) {
    tool.transferFailure("Read Error", port);
    return Exit::Trouble;
  }
  return tool.listDifference(ImageDifference(stored, wanted));
}

}  // namespace vantrel
