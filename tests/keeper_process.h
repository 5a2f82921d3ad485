// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "link/exclusive_flag_keeper.h"

namespace vantrel {

// The keeper of the exclusive flag that `program` started for the port it
// has open, from the process table; -1 while there is none.
inline pid_t KeeperOf(pid_t program) {
  std::error_code error;
  for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
    std::ifstream status(process.path() / "status");
    std::string name;
    int parent = 0;
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("Name:\t", 0) == 0) {
        name = line.substr(6);
      } else if (line.rfind("PPid:\t", 0) == 0) {
        parent = std::atoi(line.c_str() + 6);
      }
    }
    if (name == ExclusiveFlagKeeperName && parent == program) {
      return std::atoi(process.path().filename().c_str());
    }
  }
  return -1;
}

// Whether a child has ended and waits for its parent to reap it.
inline bool Ended(pid_t child) {
  std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
  std::string line;
  std::getline(stat, line);
  const auto closing = line.rfind(')');
  return closing != std::string::npos && line.compare(closing, 3, ") Z") == 0;
}

}  // namespace vantrel
