// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/verify_command.h"

#include "cli/stop_signals.h"
#include "link/timer_transfers.h"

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
  TransferReport report = tool.transferReport();
  const Comparison comparison = CompareWithTimer(port, wanted, report);
  port.close();
  if (StopSignals::caught() != 0) {
    return tool.stopped("the timer's image is as it was");
  }
  if (!comparison.outcome.done()) {
    tool.transferFailure("Read Error", port);
    return Exit::Trouble;
  }
  return tool.listDifference(comparison.difference);
}

}  // namespace vantrel
