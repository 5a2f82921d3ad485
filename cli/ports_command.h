// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "cli/tool_context.h"
#include "link/port_listing.h"

namespace vantrel {

// vantrelprog-cli ports: the ports there are, as the window lists them, one
// a line, or a line that says there is none.
int PortsCommand(ToolContext& tool, const std::vector<PortEntry>& ports);

}  // namespace vantrel
