// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_holders.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

#include "config/printable_text.h"
#include "link/exclusive_flag_keeper.h"
#include "link/serial_port.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

// N for the slave of a pseudo-terminal, /dev/pts/N.
std::optional<int> PseudoTerminalIndex(const std::string& device) {
  constexpr std::string_view Slaves = "/dev/pts/";
  if (device.rfind(Slaves, 0) != 0) {
    return std::nullopt;
  }
  int index = 0;
  const char* last = device.data() + device.size();
  const auto [end, error] = std::from_chars(device.data() + Slaves.size(), last, index);
  if (error != std::errc() || end != last) {
    return std::nullopt;
  }
  return index;
}

// Whether the process holds the master of pseudo-terminal `index`: it is
// the line's other end (a terminal window, a simulated timer), which may
// keep the slave open as well, to keep the line up.
bool HoldsMaster(const fs::path& process, int index) {
  std::error_code unreadable;
  for (const auto& fd : fs::directory_iterator(process / "fd", unreadable)) {
    std::error_code gone;
    const std::string target = fs::read_symlink(fd.path(), gone).string();
    if (target != "/dev/ptmx" && target != "/dev/pts/ptmx") {
      continue;
    }
    std::ifstream info(process / "fdinfo" / fd.path().filename());
    for (std::string line; std::getline(info, line);) {
      if (line == "tty-index:\t" + std::to_string(index)) {
        return true;
      }
    }
  }
  return false;
}

bool HoldsDevice(const fs::path& process, const std::string& device) {
  std::error_code unreadable;
  for (const auto& fd : fs::directory_iterator(process / "fd", unreadable)) {
    std::error_code gone;
    if (fs::read_symlink(fd.path(), gone).string() == device) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string FirstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

std::string ResolvedDevice(const std::string& portName, const fs::path& root) {
  fs::path path = SerialPort::DeviceName(portName);
  for (int hop = 0; hop < 8 && path.is_absolute(); ++hop) {
    std::error_code error;
    const fs::path target = fs::read_symlink(root / path.relative_path(), error);
    if (error) {
      break;
    }
    path = target.is_absolute() ? target : (path.parent_path() / target).lexically_normal();
  }
  return path.string();
}

std::vector<PortHolder> PortHolders(const std::string& device, const fs::path& root, int ownPid,
                                    bool withOtherEnd) {
  std::vector<PortHolder> holders;
  const std::optional<int> terminal = withOtherEnd ? std::nullopt : PseudoTerminalIndex(device);
  std::error_code error;
  for (const auto& process : fs::directory_iterator(root / "proc", error)) {
    const std::string pid = process.path().filename().string();
    if (pid.empty() || pid.size() > 9 ||
        !std::all_of(pid.begin(), pid.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; }) ||
        std::stoi(pid) == ownPid) {
      continue;
    }
    // A keeper holds the line only beside the program that started it,
    // which is named, or while the timer gives up the exchange its program
    // died in.
    const std::string command = FirstLine(process.path() / "comm");
    if (command == ExclusiveFlagKeeperName || !HoldsDevice(process.path(), device) ||
        (terminal && HoldsMaster(process.path(), *terminal))) {
      continue;
    }
    holders.push_back({std::stoi(pid), PrintableText(command)});
  }
  std::sort(holders.begin(), holders.end(),
            [](const PortHolder& a, const PortHolder& b) { return a.pid < b.pid; });
  return holders;
}

std::string HolderNames(const std::vector<PortHolder>& holders) {
  std::string text;
  for (const PortHolder& holder : holders) {
    text +=
        (text.empty() ? "" : ", ") + holder.command + " (pid " + std::to_string(holder.pid) + ")";
  }
  return text;
}

}  // namespace vantrel
