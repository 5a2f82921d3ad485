// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/read_command.h"

#include "cli/replace_image_file.h"
#include "cli/stop_signals.h"
#include "config/printable_text.h"

namespace vantrel {

// Reads the timer into memory and replaces the file only after the whole read succeeded. The file
// is checked before the read, and the port is released before the file is written. A stop is
// reported ahead of a transfer failure, because the stop itself closes the port and so can make
// the read fail.
int ReadCommand(ToolContext& tool, const std::string& portName, const std::string& fileName) {
  const StopSignals stop;
  SerialPort port;
  if (!tool.openPort(port, portName)) {
    return Exit::Failure;
  }
  if (!tool.canWrite(fileName)) {
    return Exit::UsageError;
  }
  TimerImage image;
  const TransferResult result = tool.readTimer(port, image, "Read eeprom");
  port.close();
  if (StopSignals::caught() != 0) {
    return tool.stopped("the timer's image is as it was; " + PrintableText(fileName) +
                        " was not written");
  }
  if (result != TransferResult::Done) {
    return tool.transferFailure("Read Error", port);
  }
  const FileOutcome saved = ReplaceImageFile(image, fileName);
  if (!saved.done()) {
    tool.err() << "Cannot write " << PrintableText(fileName) << ": " << saved.reason << '\n';
    return Exit::Failure;
  }
  // Lets main still report the written file if the output fails.
  tool.noteDone(PrintableText(fileName) + " was written with the timer's image");
  tool.out() << "Readout compleeted\n";
  return Exit::Success;
}

}  // namespace vantrel
