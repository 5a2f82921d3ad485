// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/tool_context.h"

namespace vantrel {

// "show FILE": every field of the image in FILE, one line each.
int ShowCommand(ToolContext& tool, const std::string& fileName);

}  // namespace vantrel
