// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/tool_context.h"

namespace vantrel {

// "verify PORT FILE": one line per field in which the timer differs from
// FILE; Same, Different or Trouble.
int VerifyCommand(ToolContext& tool, const std::string& portName, const std::string& fileName);

}  // namespace vantrel
