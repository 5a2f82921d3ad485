// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vantrel {

// The descriptors the process holds, each with what it refers to.
using DescriptorTable = std::map<int, std::string>;

inline DescriptorTable OpenDescriptors() {
  DescriptorTable table;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    // A terminal whose other end hung up, or a file removed while open, is
    // still the same thing held.
    constexpr std::string_view Deleted = " (deleted)";
    if (target.ends_with(Deleted)) {
      target.resize(target.size() - Deleted.size());
    }
    if (!error) {
      table[std::stoi(entry.path().filename().string())] = target;
    }
  }
  return table;
}

// Terminals and the scratch files under the temporary folder: all that the
// code under test opens.
inline bool IsWhatTheCodeUnderTestOpens(const std::string& target) {
  static const std::string scratch =
      std::filesystem::weakly_canonical(std::filesystem::temp_directory_path()).string() + "/";
  return target.starts_with("/dev/pts/") || target == "/dev/ptmx" ||
         target.starts_with("/dev/tty") || target.starts_with(scratch);
}

// What is open now on a terminal or a scratch file that was not open
// before, as "descriptor -> target". Anything else is left out: a test's
// surroundings (a sanitizer, a harness, the system) may open descriptors on
// threads of their own at any moment, and a raw count of them failed tests
// that had left nothing behind.
inline std::vector<std::string> DescriptorsOpenedSince(const DescriptorTable& before) {
  std::vector<std::string> opened;
  for (const auto& [descriptor, target] : OpenDescriptors()) {
    const auto earlier = before.find(descriptor);
    if (IsWhatTheCodeUnderTestOpens(target) &&
        (earlier == before.end() || earlier->second != target)) {
      opened.push_back(std::to_string(descriptor) + " -> " + target);
    }
  }
  return opened;
}

}  // namespace vantrel
