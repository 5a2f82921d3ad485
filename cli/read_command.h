// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/tool_context.h"

namespace vantrel {

struct ReadOptions {
  // What FILE held is kept as its earlier version, where the windows keep
  // what a save replaces.
  bool history = true;
};

// "read PORT FILE": the timer's whole image into FILE, which is created or
// replaced; a failed or stopped read leaves FILE as it was.
int ReadCommand(ToolContext& tool, const std::string& portName, const std::string& fileName,
                const ReadOptions& options);

}  // namespace vantrel
