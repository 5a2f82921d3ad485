// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/diff_command.h"

namespace vantrel {

int DiffCommand(ToolContext& tool, const std::string& firstName, const std::string& secondName) {
  TimerImage first;
  first.applyLimitDefaults();
  TimerImage second = first;
  std::uintmax_t size = 0;
  if (tool.loadImage(first, firstName, Exit::Trouble, size) != Exit::Success ||
      tool.loadImage(second, secondName, Exit::Trouble, size) != Exit::Success) {
    return Exit::Trouble;
  }
  return tool.listDifference(ImageDifference(first, second));
}

}  // namespace vantrel
