// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_diagnosis.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include "config/printable_text.h"
#include "link/exclusive_flag_keeper.h"
#include "link/serial_port.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

constexpr const char* OwnRuleFile = "/etc/udev/rules.d/99-vantrel-timer.rules";
constexpr std::array<const char*, 3> RuleFolders{"etc/udev/rules.d", "usr/lib/udev/rules.d",
                                                 "lib/udev/rules.d"};

struct Holder {
  int pid = 0;
  std::string command;
};

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string FirstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// The device a port name stands for, a stable name followed to the device
// it points at, all inside `root`.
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

// Whoever has the device open, from the process table, the other end of a
// pseudo-terminal where it counts. Other users' processes show only to root.
std::vector<Holder> Holders(const std::string& device, const fs::path& root, int ownPid,
                            bool withOtherEnd) {
  std::vector<Holder> holders;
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
            [](const Holder& a, const Holder& b) { return a.pid < b.pid; });
  return holders;
}

// "minicom (pid 4242), bash (pid 900)"
std::string Named(const std::vector<Holder>& holders) {
  std::string text;
  for (const Holder& holder : holders) {
    text +=
        (text.empty() ? "" : ", ") + holder.command + " (pid " + std::to_string(holder.pid) + ")";
  }
  return text;
}

bool BrlttyInstalled(const fs::path& root) {
  std::error_code error;
  return fs::exists(root / "usr/bin/brltty", error) || fs::exists(root / "bin/brltty", error);
}

// brltty's own rule file, as the system would name it; the usual place when
// none is found.
std::string BrlttyRuleFile(const fs::path& root) {
  for (const char* folder : RuleFolders) {
    std::error_code error;
    for (const auto& file : fs::directory_iterator(root / folder, error)) {
      const std::string name = file.path().filename().string();
      if (name.find("brltty") != std::string::npos && file.path().extension() == ".rules") {
        std::string rule = "/";
        rule += (fs::path(folder) / name).string();
        return rule;
      }
    }
  }
  return "/usr/lib/udev/rules.d/85-brltty.rules";
}

// Whether a rule of brltty claims the adapter: a line that names both its
// vendor and its product.
bool BrlttyClaims(const fs::path& root, const std::string& vendor, const std::string& product) {
  const std::string file = BrlttyRuleFile(root);
  std::ifstream rules(root / fs::path(file).relative_path());
  std::string line;
  while (std::getline(rules, line)) {
    const std::string lowered = Lowered(line);
    if (lowered.find(Lowered(vendor)) != std::string::npos &&
        lowered.find(Lowered(product)) != std::string::npos) {
      return true;
    }
  }
  return false;
}

std::string BrlttyFix(const fs::path& root, const PortEntry* adapter) {
  const std::string rules = BrlttyRuleFile(root);
  std::string text =
      "brltty, the driver for braille displays, takes adapters like this one for itself. "
      "Without a braille display, remove it: sudo apt remove brltty. Or keep it off this "
      "adapter: copy " +
      PrintableText(rules) + " to /etc/udev/rules.d/ and delete the line there that names ";
  text += adapter && !adapter->vendorId.empty()
              ? PrintableText(adapter->vendorId + "/" + adapter->productId)
              : std::string("the adapter's vendor and product");
  return text + ", then plug the adapter in again.";
}

std::string ModemManagerFix(const PortEntry* adapter, const std::string& device) {
  const std::string match =
      adapter && !adapter->vendorId.empty()
          ? "ATTRS{idVendor}==\"" + PrintableText(adapter->vendorId) + "\", ATTRS{idProduct}==\"" +
                PrintableText(adapter->productId) + "\""
          : "KERNEL==\"" + PrintableText(fs::path(device).filename().string()) + "\"";
  return std::string(
             "ModemManager tries every new adapter as a modem. Keep it off this one with a udev "
             "rule: put the line\n") +
         match + ", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\ninto " + OwnRuleFile +
         ", run sudo udevadm control --reload, and plug the adapter in again.";
}

// Nothing but a program that had the port and was killed before it could
// clear the flag leaves it set with no one there: it stays for as long as
// anything holds the line, be it only the other end of a pseudo-terminal.
std::string StaleFlagAdvice(const std::string& portName, const std::string& device) {
  const std::string port = PrintableText(portName);
  return "The exclusive flag of " + port +
         " is still set, though no program that this user may see has the port open: most "
         "likely one that had it was killed before it could clear the flag. Opening the port "
         "once as root clears it: sudo vantrelprog-cli check " +
         port + ". If the flag comes back, sudo fuser -v " + PrintableText(device) +
         " names the program of another user that sets it.";
}

std::string BusyAdvice(const std::string& portName, bool flagged, const SystemView& system,
                       const std::vector<PortEntry>& ports) {
#ifdef _WIN32
  return "Another program holds " + PrintableText(portName) + ": close it, then try again.";
#endif
  // A lock that refused us has a holder, be it the program on the other
  // end of the terminal; a flag may have been left by a program that is
  // gone, and the other end only keeps it alive.
  const std::string device = ResolvedDevice(portName, system.root);
  const std::vector<Holder> holders = Holders(device, system.root, system.ownPid, !flagged);
  if (holders.empty()) {
    return flagged ? StaleFlagAdvice(portName, device)
                   : "Another program holds " + PrintableText(portName) + "; sudo fuser -v " +
                         PrintableText(device) + " names it.";
  }
  const std::string text = PrintableText(portName) + " is held by " + Named(holders) + ".";
  const PortEntry* adapter = FindPort(ports, portName);
  const std::string holder = holders.front().command;
  if (holder == "ModemManager") {
    return text + " " + ModemManagerFix(adapter, device);
  }
  if (holder.rfind("brltty", 0) == 0) {
    return text + " " + BrlttyFix(system.root, adapter);
  }
  return text + " Close it, then try again.";
}

struct GroupRecord {
  std::string name;
  std::vector<std::string> members;
};

std::optional<GroupRecord> GroupById(const fs::path& root, unsigned gid) {
  std::ifstream database(root / "etc/group");
  std::string line;
  while (std::getline(database, line)) {
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, ':');) {
      fields.push_back(field);
    }
    if (fields.size() < 3 || fields[2] != std::to_string(gid)) {
      continue;
    }
    GroupRecord record{fields[0], {}};
    std::stringstream members(fields.size() > 3 ? fields[3] : "");
    for (std::string member; std::getline(members, member, ',');) {
      record.members.push_back(member);
    }
    return record;
  }
  return std::nullopt;
}

std::string DeniedAdvice(const std::string& portName, const SystemView& system) {
  const std::string device = ResolvedDevice(portName, system.root);
  struct stat status {};
  const std::string inRoot = (system.root / fs::path(device).relative_path()).string();
  if (::stat(inRoot.c_str(), &status) != 0) {
    return {};
  }
  const unsigned gid = static_cast<unsigned>(status.st_gid);
  const std::optional<GroupRecord> group = GroupById(system.root, gid);
  // Root's and the terminals' groups are not for users to join.
  if (!group || group->name == "root" || group->name == "tty") {
    return {};
  }
  const std::string groupName = PrintableText(group->name);
  const std::string belongs = PrintableText(portName) + " belongs to the group " + groupName + ". ";
  const auto& groups = system.groups;
  if (std::find(groups.begin(), groups.end(), gid) != groups.end()) {
    return belongs + "This program has that group, yet the port's permissions keep it out: ls -l " +
           PrintableText(device) + " shows them.";
  }
  const auto& members = group->members;
  if (std::find(members.begin(), members.end(), system.userName) != members.end()) {
    return belongs + "You are in " + groupName +
           ", but this session started before: log out and in again.";
  }
  return belongs + "Add yourself: sudo usermod -aG " + groupName + " $USER, then log in again.";
}

// An adapter brltty took has no port, though its USB device is there.
std::string VanishedAdapter(const SystemView& system, const std::vector<PortEntry>& ports) {
  if (!BrlttyInstalled(system.root)) {
    return {};
  }
  std::error_code error;
  for (const auto& usb : fs::directory_iterator(system.root / "sys/bus/usb/devices", error)) {
    PortEntry adapter;
    adapter.vendorId = FirstLine(usb.path() / "idVendor");
    adapter.productId = FirstLine(usb.path() / "idProduct");
    adapter.product = FirstLine(usb.path() / "product");
    const bool hasPort = std::any_of(ports.begin(), ports.end(), [&](const PortEntry& port) {
      return port.usbId() == adapter.usbId();
    });
    if (adapter.vendorId.empty() || hasPort ||
        !BrlttyClaims(system.root, adapter.vendorId, adapter.productId)) {
      continue;
    }
    const std::string name = adapter.product.empty() ? "" : PrintableText(adapter.product) + ", ";
    return "An adapter (" + name + PrintableText(adapter.usbId()) +
           ") is plugged in but has no port: it vanished as soon as it appeared. " +
           BrlttyFix(system.root, &adapter);
  }
  return {};
}

std::string MissingAdvice(const std::string& portName, const SystemView& system,
                          const std::vector<PortEntry>& ports) {
  const std::string vanished = VanishedAdapter(system, ports);
  if (!vanished.empty()) {
    return vanished;
  }
  if (ports.empty()) {
    return PrintableText(portName) + " is not there, and no serial port is plugged in.";
  }
  return PrintableText(portName) + " is not there. The ports there are:\n" + PortListing(ports);
}

// "Com1 is /dev/ttyS0, a built-in port. ": a COM name stands here for a
// device of another name, which is the one the listing shows.
std::string OtherNameOf(const std::string& portName) {
#ifdef _WIN32
  (void)portName;
  return {};
#else
  const std::string device = SerialPort::DeviceName(portName);
  if (device == portName || device == "/dev/" + portName) {
    return {};
  }
  return PrintableText(portName) + " is " + PrintableText(device) + ", a built-in port. ";
#endif
}

}  // namespace

SystemView SystemView::Live() {
  SystemView view;
#ifndef _WIN32
  const int count = ::getgroups(0, nullptr);
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
  if (count > 0 && ::getgroups(count, groups.data()) == count) {
    view.groups.assign(groups.begin(), groups.end());
  }
  view.groups.push_back(static_cast<unsigned>(::getegid()));
  view.ownPid = static_cast<int>(::getpid());
  passwd entry{};
  passwd* found = nullptr;
  std::array<char, 4096> buffer{};
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
    view.userName = found->pw_name;
  }
#endif
  return view;
}

std::string OpenFailureAdvice(const std::string& portName, PortOpenFault fault,
                              const SystemView& system, const std::vector<PortEntry>& ports) {
  switch (fault) {
    case PortOpenFault::Missing:
      return MissingAdvice(portName, system, ports);
    case PortOpenFault::Busy:
    case PortOpenFault::Flagged:
      return BusyAdvice(portName, fault == PortOpenFault::Flagged, system, ports);
    case PortOpenFault::Denied:
      return DeniedAdvice(portName, system);
    default:
      return {};
  }
}

std::string ProgramsSharing(const std::string& portName, const SystemView& system) {
#ifdef _WIN32
  // Nothing shares a port that Windows opened for this program alone.
  return {};
#endif
  return Named(Holders(ResolvedDevice(portName, system.root), system.root, system.ownPid, false));
}

// A timer is mostly on a USB adapter: those come first.
std::string NoAnswerAdvice(const std::string& portName, const std::vector<PortEntry>& ports) {
  std::vector<PortEntry> adaptersFirst = ports;
  std::stable_partition(adaptersFirst.begin(), adaptersFirst.end(),
                        [](const PortEntry& port) { return !port.usbId().empty(); });
  return "Is the timer switched on, and the cable seated in the timer? Is " +
         PrintableText(portName) + " the timer's port? " + OtherNameOf(portName) +
         (ports.empty() ? std::string("No serial port is plugged in.")
                        : "The ports there are:\n" + PortListing(adaptersFirst));
}

}  // namespace vantrel
