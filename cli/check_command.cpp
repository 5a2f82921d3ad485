// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/check_command.h"

#include "link/connection_check.h"

namespace vantrel {

int CheckCommand(ToolContext& tool, const std::string& portName) {
  SerialPort port;
  if (!tool.openPort(port, portName)) {
    return Exit::Failure;
  }
  const ConnectionCheck check = CheckConnection(port);
  port.close();
  if (!check.answered) {
    return tool.transferFailure("Connection Error", port);
  }
  tool.out() << AnsweredText(portName, check.took, PresentPorts()).english() << '\n';
  return Exit::Success;
}

}  // namespace vantrel
