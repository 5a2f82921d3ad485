// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/tool_context.h"

namespace vantrel {

// "diff FILE1 FILE2": one line per field in which the two images differ;
// Same, Different or Trouble.
int DiffCommand(ToolContext& tool, const std::string& firstName, const std::string& secondName);

}  // namespace vantrel
