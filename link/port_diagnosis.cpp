// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_diagnosis.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <sstream>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include "config/printable_text.h"
#include "link/adapter_claims.h"
#include "link/port_holders.h"
#include "link/serial_port.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

const MessageText Space = MessageText::Verbatim(" ");

// The command that names every program, of any user, that has the device
// open.
std::string FuserCommand(const std::string& device) {
  return "sudo fuser -v " + PrintableText(device);
}

// A listing of ports after the sentence that leads to it.
MessageText PortsThereAre(const std::vector<PortEntry>& ports) {
  return MessageText(VANTREL_TEXT("The ports there are:")) + MessageText::Verbatim("\n") +
         PortListing(ports);
}

// Nothing but a program that had the port and was killed before it could
// clear the flag leaves it set with no one there: it stays for as long as
// anything holds the line, be it only the other end of a pseudo-terminal.
MessageText StaleFlagAdvice(const std::string& portName, const std::string& device) {
  const std::string port = PrintableText(portName);
  return MessageText(VANTREL_TEXT("The exclusive flag of %1 is still set, though no program that "
                                  "this user may see has the port open: most likely one that had "
                                  "it was killed before it could clear the flag."),
                     {port}) +
         Space +
         MessageText(VANTREL_TEXT("Opening the port once as root clears it: %1."),
                     {"sudo vantrelprog-cli check " + port}) +
         Space +
         MessageText(
             VANTREL_TEXT("If the flag comes back, %1 names the program of another user that sets "
                          "it."),
             {FuserCommand(device)});
}

MessageText BusyAdvice(const std::string& portName, bool flagged, const SystemView& system,
                       const std::vector<PortEntry>& ports) {
#ifdef _WIN32
  return MessageText(VANTREL_TEXT("Another program holds %1: close it, then try again."),
                     {PrintableText(portName)});
#endif
  // A lock that refused us has a holder, be it the program on the other
  // end of the terminal; a flag may have been left by a program that is
  // gone, and the other end only keeps it alive.
  const std::string device = ResolvedDevice(portName, system.root);
  const std::vector<PortHolder> holders = PortHolders(device, system.root, system.ownPid, !flagged);
  if (holders.empty()) {
    return flagged ? StaleFlagAdvice(portName, device)
                   : MessageText(VANTREL_TEXT("Another program holds %1; %2 names it."),
                                 {PrintableText(portName), FuserCommand(device)});
  }
  const MessageText text = MessageText(VANTREL_TEXT("%1 is held by %2."),
                                       {PrintableText(portName), HolderNames(holders)}) +
                           Space;
  const PortEntry* adapter = FindPort(ports, portName);
  const std::string holder = holders.front().command;
  if (holder == "ModemManager") {
    return text + ModemManagerFix(adapter, device);
  }
  if (holder.rfind("brltty", 0) == 0) {
    return text + BrlttyFix(system.root, adapter);
  }
  return text + MessageText(VANTREL_TEXT("Close it, then try again."));
}

struct GroupRecord {
  std::string name;
  std::vector<std::string> members;
};

// Reads lines of the form name:password:gid:members. "dialout:x:20:one,two" gives, for gid 20, the
// name dialout with two members; no matching line gives nullopt.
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
    // getline yields no empty last field, so a group without members, "dialout:x:20:", splits into
    // three fields and fields[3] does not exist.
    std::stringstream members(fields.size() > 3 ? fields[3] : "");
    for (std::string member; std::getline(members, member, ',');) {
      record.members.push_back(member);
    }
    return record;
  }
  return std::nullopt;
}

MessageText DeniedAdvice(const std::string& portName, const SystemView& system) {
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
  const MessageText belongs = MessageText(VANTREL_TEXT("%1 belongs to the group %2."),
                                          {PrintableText(portName), groupName}) +
                              Space;
  const auto& groups = system.groups;
  if (std::find(groups.begin(), groups.end(), gid) != groups.end()) {
    return belongs + MessageText(VANTREL_TEXT("This program has that group, yet the port's "
                                              "permissions keep it out: %1 shows them."),
                                 {"ls -l " + PrintableText(device)});
  }
  const auto& members = group->members;
  if (std::find(members.begin(), members.end(), system.userName) != members.end()) {
    return belongs +
           MessageText(VANTREL_TEXT(
                           "You are in %1, but this session started before: log out and in again."),
                       {groupName});
  }
  return belongs + MessageText(VANTREL_TEXT("Add yourself: %1, then log in again."),
                               {"sudo usermod -aG " + groupName + " $USER"});
}

MessageText MissingAdvice(const std::string& portName, const SystemView& system,
                          const std::vector<PortEntry>& ports) {
  const MessageText vanished = VanishedAdapter(system.root, ports);
  if (!vanished.empty()) {
    return vanished;
  }
  const std::string port = PrintableText(portName);
  if (ports.empty()) {
    return MessageText(VANTREL_TEXT("%1 is not there, and no serial port is plugged in."), {port});
  }
  return MessageText(VANTREL_TEXT("%1 is not there."), {port}) + Space + PortsThereAre(ports);
}

// "Com1 is /dev/ttyS0, a built-in port. ": a COM name stands here for a
// device of another name, which is the one the listing shows.
MessageText OtherNameOf(const std::string& portName) {
#ifdef _WIN32
  (void)portName;
  return {};
#else
  const std::string device = SerialPort::DeviceName(portName);
  if (device == portName || device == "/dev/" + portName) {
    return {};
  }
  return MessageText(VANTREL_TEXT("%1 is %2, a built-in port."),
                     {PrintableText(portName), PrintableText(device)}) +
         Space;
#endif
}

}  // namespace

SystemView SystemView::Live() {
  SystemView view;
#ifndef _WIN32
  // A size of 0 only asks for the number of groups; the second call fetches them.
  const int count = ::getgroups(0, nullptr);
  // A failed call returns -1, which would become a huge size without the max.
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
  if (count > 0 && ::getgroups(count, groups.data()) == count) {
    view.groups.assign(groups.begin(), groups.end());
  }
  // POSIX leaves open whether getgroups includes the effective group, so it is added here. A
  // duplicate does no harm, as the list is only searched.
  view.groups.push_back(static_cast<unsigned>(::getegid()));
  view.ownPid = static_cast<int>(::getpid());
  passwd entry{};
  passwd* found = nullptr;
  std::array<char, 4096> buffer{};
  // getpwuid_r also returns 0 when the user has no entry, with found left null. The name points
  // into buffer, so it must be copied before this function returns.
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
    view.userName = found->pw_name;
  }
#endif
  return view;
}

MessageText OpenFailureAdvice(const std::string& portName, PortOpenFault fault,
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
  return HolderNames(
      PortHolders(ResolvedDevice(portName, system.root), system.root, system.ownPid, false));
}

// A timer is mostly on a USB adapter: those come first.
MessageText NoAnswerAdvice(const std::string& portName, const std::vector<PortEntry>& ports) {
  std::vector<PortEntry> adaptersFirst = ports;
  std::stable_partition(adaptersFirst.begin(), adaptersFirst.end(),
                        [](const PortEntry& port) { return !port.usbId().empty(); });
  return MessageText(VANTREL_TEXT("Is the timer switched on, and the cable seated in the timer? "
                                  "Is %1 the timer's port?"),
                     {PrintableText(portName)}) +
         Space + OtherNameOf(portName) +
         (ports.empty() ? PortListing(ports) : PortsThereAre(adaptersFirst));
}

}  // namespace vantrel
