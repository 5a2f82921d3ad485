// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/message_text.h"
#include "link/port_listing.h"

namespace vantrel {

// Why a port did not open, as far as the system's words tell.
enum class PortOpenFault {
  None,
  Missing,  // no such device
  Busy,     // another program has it
  Flagged,  // the terminal's exclusive flag is set: a program has it, or had it
  Denied,   // this user may not open it
  Other,
};

// What the diagnosis reads of the system: the files under `root` (/proc,
// /sys, /dev, /etc/group, the udev rule folders) and the process's own user
// and groups, which may differ from what the group database says since the
// session began.
struct SystemView {
  std::filesystem::path root{"/"};
  std::string userName;
  std::vector<unsigned> groups;  // getgroups() and the effective group
  // This process: it may keep a terminal open itself, and is not the
  // program to blame for a busy port.
  int ownPid = 0;

  static SystemView Live();
};

// The usual fix for a port that did not open, in the user's terms: who
// holds it and how to keep that program off it, the group that opens it and
// how to get it, or which ports there are. Empty when there is nothing to
// add to the system's words. `ports` are those there are.
MessageText OpenFailureAdvice(const std::string& portName, PortOpenFault fault,
                              const SystemView& system, const std::vector<PortEntry>& ports);

// The other programs that have the port open beside this one, such as
// "cat (pid 4242)", or empty: they may take bytes the timer sends or put
// their own on the line. The other end of a pseudo-terminal is no such
// program, nor is a keeper of ours.
std::string ProgramsSharing(const std::string& portName, const SystemView& system);

// What to look at when the port opened but the timer did not answer on it.
MessageText NoAnswerAdvice(const std::string& portName, const std::vector<PortEntry>& ports);

}  // namespace vantrel
