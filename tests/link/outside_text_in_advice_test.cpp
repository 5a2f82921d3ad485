// SPDX-License-Identifier: GPL-3.0-or-later
// What the system names in the advice for a port (a process, an adapter, a
// group, the port itself) comes with its control characters written out:
// a program named with an escape sequence must not clear the terminal.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "link/port_diagnosis.h"
#include "tests/system_tree.h"

using namespace vantrel;

namespace {

// Any character below a space but the line ends the advice has itself.
bool HasControlCharacter(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\n') {
      return true;
    }
  }
  return false;
}

TEST(OutsideTextInAdviceTest, NamesFromTheSystemHaveTheirControlCharactersWrittenOut) {
  const struct {
    const char* name;
    std::function<void(const SystemTree&)> setUp;
    std::string port;
    PortOpenFault fault;
    std::string expected;
  } cases[] = {
      {"holder", [](const SystemTree& tree) { tree.process(77, "evil\x1b[2J", "/dev/ttyUSB0"); },
       "ttyUSB0", PortOpenFault::Busy, "ttyUSB0 is held by evil\\x1b[2J (pid 77)."},
      {"adapter", [](const SystemTree&) {}, "ttyUSB3", PortOpenFault::Missing,
       "ttyUSB0 \u2014 CP\\x1b[2J2102 (10c4:ea60)"},
      {"port", [](const SystemTree&) {}, "tty\x1b[2J", PortOpenFault::Missing,
       "tty\\x1b[2J is not there."},
      {"group",
       [](const SystemTree& tree) {
         tree.file("etc/group",
                   "dial\x1b[2Jout:x:" + std::to_string(SystemTree::ownGroup()) + ":\n");
       },
       "ttyUSB0", PortOpenFault::Denied, "belongs to the group dial\\x1b[2Jout."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SystemTree tree;
    tree.usbAdapter("ttyUSB0", "1-1", "10c4", "ea60", "CP\x1b[2J2102", "");
    c.setUp(tree);
    const std::string text =
        OpenFailureAdvice(c.port, c.fault, tree.view("guest"), ListPorts(tree.root())).english();
    EXPECT_FALSE(HasControlCharacter(text)) << text;
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
  }
  EXPECT_FALSE(HasControlCharacter(NoAnswerAdvice("tty\x1b[2J", {}).english()));
}

}  // namespace
