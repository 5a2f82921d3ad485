// SPDX-License-Identifier: GPL-3.0-or-later
// vantrelprog-cli: the timer's image from the command line.

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line_tool.h"

namespace {

bool ErrorsGoToTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return ::isatty(STDERR_FILENO) == 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  vantrel::CommandLineTool tool(std::cout, std::cerr, ErrorsGoToTerminal());
  return tool.run(std::vector<std::string>(argv + 1, argv + argc));
}
