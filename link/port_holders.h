// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vantrel {

// A program that has a device open.
struct PortHolder {
  int pid = 0;
  std::string command;
};

// The first line of a file of the system's tree, empty when there is none.
std::string FirstLine(const std::filesystem::path& file);

// The device a port name stands for, a stable name followed to the device
// it points at, all inside `root`.
std::string ResolvedDevice(const std::string& portName, const std::filesystem::path& root);

// Whoever has the device open, from the process table under `root`, in
// the order of their pids, leaving out this process (`ownPid`) and our
// keepers; the other end of a pseudo-terminal only `withOtherEnd`. Other
// users' processes show only to root.
std::vector<PortHolder> PortHolders(const std::string& device, const std::filesystem::path& root,
                                    int ownPid, bool withOtherEnd);

// "minicom (pid 4242), bash (pid 900)"
std::string HolderNames(const std::vector<PortHolder>& holders);

}  // namespace vantrel
