// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/tool_context.h"

namespace vantrel {

// vantrelprog-cli: reads the timer into a file, programs a file into the
// timer, lists a file, and compares the timer or a file with a file.
// Results go to `out`, failures and the progress bar to `err`; run() gives
// the exit status.
class CommandLineTool {
 public:
  static constexpr int Success = Exit::Success;
  static constexpr int Failure = Exit::Failure;
  static constexpr int UsageError = Exit::UsageError;

  CommandLineTool(std::ostream& out, std::ostream& err, bool showProgress);

  // The words after the program name.
  int run(const std::vector<std::string>& arguments);
  // What the command did that cannot be taken back ("the timer was
  // programmed"), or nothing.
  const std::string& done() const { return tool_.done(); }

  ToolContext& context() { return tool_; }

 private:
  int usageError(const std::string& problem, const std::string& command);

  std::ostream& out_;
  std::ostream& err_;
  ToolContext tool_;
};

}  // namespace vantrel
