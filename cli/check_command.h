// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/tool_context.h"

namespace vantrel {

// vantrelprog-cli check PORT: whether the timer answers on PORT, and how
// fast. Nothing is written to the timer.
int CheckCommand(ToolContext& tool, const std::string& portName);

}  // namespace vantrel
