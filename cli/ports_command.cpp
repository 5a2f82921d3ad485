// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ports_command.h"

namespace vantrel {

int PortsCommand(ToolContext& tool, const std::vector<PortEntry>& ports) {
  tool.out() << PortListing(ports).english() << '\n';
  return Exit::Success;
}

}  // namespace vantrel
