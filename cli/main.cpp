// SPDX-License-Identifier: GPL-3.0-or-later
// vantrelprog-cli: the timer's image from the command line.

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/checked_output.h"
#include "cli/command_line_tool.h"
#include "config/file_outcome.h"
#include "config/file_size_signal.h"
#include "link/standard_descriptors.h"

namespace {

bool ErrorsGoToTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return ::isatty(STDERR_FILENO) == 1;
#endif
}

int OutputDescriptor() {
#ifdef _WIN32
  return _fileno(stdout);
#else
  return STDOUT_FILENO;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (!vantrel::OpenStandardDescriptors()) {
    return vantrel::CommandLineTool::UsageError;
  }
  vantrel::LetWritesPastTheSizeLimitFail();
#ifndef _WIN32
  // A reader that has had enough (| head) ends the output, not the tool,
  // which may still hold the port.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  vantrel::CheckedOutput output(OutputDescriptor());
  std::ostream out(&output);
  vantrel::CommandLineTool tool(out, std::cerr, ErrorsGoToTerminal());
  const int status = tool.run(std::vector<std::string>(argv + 1, argv + argc));
  out.flush();
  if (output.failure() == 0 || output.failure() == EPIPE) {
    return status;
  }
  // After the timer was written, 2 would say it was never touched.
  if (!tool.done().empty()) {
    std::cerr << "vantrelprog-cli: " << tool.done() << ", but the output could not be written: "
              << vantrel::SystemReason(output.failure()) << '\n';
    return vantrel::CommandLineTool::Failure;
  }
  std::cerr << "vantrelprog-cli: cannot write the output: "
            << vantrel::SystemReason(output.failure()) << '\n';
  return vantrel::CommandLineTool::UsageError;
}
