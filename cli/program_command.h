// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/tool_context.h"

namespace vantrel {

struct ProgramOptions {
  bool full = false;
  bool backup = true;
  bool verify = true;
  // Lists what would be written, as "verify" does, and writes nothing.
  bool dryRun = false;
};

// "program PORT FILE": keeps the timer's image as a backup, writes the
// bytes of FILE that differ and reads them back.
int ProgramCommand(ToolContext& tool, const std::string& portName, const std::string& fileName,
                   const ProgramOptions& options);

}  // namespace vantrel
