// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/diff_command.h"

namespace vantrel {

// Loads two files and lists the fields in which they differ. The checks run in order and stop at
// the first failure, so each outcome is judged before the next load reuses read.
int DiffCommand(ToolContext& tool, const std::string& firstName, const std::string& secondName) {
  TimerImage first;
  TimerImage second;
  FileOutcome read;
  if (tool.loadImage(first, firstName, Exit::Trouble, read) != Exit::Success ||
      !tool.holdsWholeImage(firstName, read, "compared") ||
      tool.loadImage(second, secondName, Exit::Trouble, read) != Exit::Success ||
      !tool.holdsWholeImage(secondName, read, "compared")) {
    return Exit::Trouble;
  }
  return tool.listDifference(ImageDifference(first, second));
}

}  // namespace vantrel
