// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_diagnosis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/exclusive_flag_keeper.h"
#include "tests/system_tree.h"

using namespace vantrel;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// Checks the advice given when a port cannot be opened or the timer does not answer, against a
// made-up system tree instead of the machine's own. SetUp plants one USB adapter with a stable
// link; the tests then add processes, groups, udev rules or further devices. The advice() helpers
// pass the port, the fault, a view of that tree and the ports listed from it to OpenFailureAdvice.
// Texts are compared whole where they are short, and by their start or by parts where they are
// long.
constexpr const char* StableName = "/dev/serial/by-id/usb-Silicon_Labs_CP2102_0001-if00-port0";

class PortDiagnosisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.usbAdapter("ttyUSB0", "1-1", "10c4", "ea60", "CP2102 USB to UART Bridge", "0001");
    tree_.link(std::string(StableName).substr(1), "../../ttyUSB0");
  }
  std::string advice(const std::string& port, PortOpenFault fault, const SystemView& view) const {
    return OpenFailureAdvice(port, fault, view, ListPorts(tree_.root())).english();
  }
  std::string advice(const std::string& port, PortOpenFault fault) const {
    return advice(port, fault, tree_.view());
  }

  SystemTree tree_;
};

}  // namespace

// The holder comes from the process table, whichever name the port goes by.
TEST_F(PortDiagnosisTest, ABusyPortNamesItsHolderAndTheFixForIt) {
  tree_.process(812, "ModemManager", "/dev/ttyUSB0");
  // A process with some other terminal open must not be taken for the holder; the last check in
  // the loop looks for its name.
  tree_.process(900, "bash", "/dev/pts/1");
  for (const std::string& port : {std::string("ttyUSB0"), std::string(StableName)}) {
    SCOPED_TRACE(port);
    const std::string text = advice(port, PortOpenFault::Busy);
    // A result of 0 from rfind with position 0 means the text starts with these words. They repeat
    // the port name as it was asked for, although the process table knows the device path alone.
    EXPECT_EQ(text.rfind(port + " is held by ModemManager (pid 812).", 0), 0u) << text;
    EXPECT_THAT(text, HasSubstr("ATTRS{idVendor}==\"10c4\", ATTRS{idProduct}==\"ea60\", "
                                "ENV{ID_MM_DEVICE_IGNORE}=\"1\"\ninto "
                                "/etc/udev/rules.d/99-vantrel-timer.rules"));
    EXPECT_THAT(text, HasSubstr("udevadm control --reload"));
    EXPECT_THAT(text, Not(HasSubstr("bash")));
  }
}

TEST_F(PortDiagnosisTest, BrlttyHoldingThePortIsToldItsRuleOrItsRemoval) {
  tree_.process(655, "brltty", "/dev/ttyUSB0");
  // The advice quotes both the place where this rule file lies and the ids in its line. A file of
  // the same name in /etc/udev/rules.d takes precedence over the one under /usr/lib, which is why
  // a copy with that line deleted is enough.
  tree_.file("usr/lib/udev/rules.d/85-brltty.rules", "ENV{PRODUCT}==\"10c4/ea60/*\", GOTO=\"x\"\n");
  const std::string text = advice("ttyUSB0", PortOpenFault::Busy);
  EXPECT_THAT(text, HasSubstr("ttyUSB0 is held by brltty (pid 655)."));
  EXPECT_THAT(text, HasSubstr("sudo apt remove brltty"));
  EXPECT_THAT(text, HasSubstr("copy /usr/lib/udev/rules.d/85-brltty.rules to /etc/udev/rules.d/ "
                              "and delete the line there that names 10c4/ea60"));
}

TEST_F(PortDiagnosisTest, AnyOtherHolderIsNamedAndAHiddenOneToldHowToFind) {
  tree_.process(4242, "minicom", "/dev/ttyUSB0");
  EXPECT_EQ(advice("ttyUSB0", PortOpenFault::Busy),
            "ttyUSB0 is held by minicom (pid 4242). Close it, then try again.");
  // The process that asks is no other program.
  SystemView asking = tree_.view();
  // Process 4242 is still the one holder in the tree, but now it is the asking process itself, so
  // no name is left to give and the text falls back to the fuser command.
  asking.ownPid = 4242;
  EXPECT_EQ(advice("ttyUSB0", PortOpenFault::Busy, asking),
            "Another program holds ttyUSB0; sudo fuser -v /dev/ttyUSB0 names it.");
  // With no process table to search, the holder stays unknown and the same fallback must come, not
  // an error.
  std::filesystem::remove_all(tree_.root() / "proc");
  EXPECT_EQ(advice("ttyUSB0", PortOpenFault::Busy),
            "Another program holds ttyUSB0; sudo fuser -v /dev/ttyUSB0 names it.");
}

// A flag that no one is there to have set was left by a program that was
// killed; the other end of a pseudo-terminal keeps it alive but is not
// that program. With someone there, the flag is theirs.
TEST_F(PortDiagnosisTest, AnExclusiveFlagWithNoHolderIsToldAsLeftBehind) {
  EXPECT_EQ(advice("ttyUSB0", PortOpenFault::Flagged),
            "The exclusive flag of ttyUSB0 is still set, though no program that this user may "
            "see has the port open: most likely one that had it was killed before it could "
            "clear the flag. Opening the port once as root clears it: sudo vantrelprog-cli "
            "check ttyUSB0. If the flag comes back, sudo fuser -v /dev/ttyUSB0 names the "
            "program of another user that sets it.");
  tree_.terminalEnd(300, "vantrelprog-sim", 4);
  EXPECT_THAT(advice("/dev/pts/4", PortOpenFault::Flagged),
              StartsWith("The exclusive flag of /dev/pts/4 is still set"));
  // A lock that refused the open is held, by the other end as by anyone.
  EXPECT_EQ(advice("/dev/pts/4", PortOpenFault::Busy),
            "/dev/pts/4 is held by vantrelprog-sim (pid 300). Close it, then try again.");
  tree_.process(4242, "minicom", "/dev/ttyUSB0");
  EXPECT_EQ(advice("ttyUSB0", PortOpenFault::Flagged),
            "ttyUSB0 is held by minicom (pid 4242). Close it, then try again.");
}

// Whoever else has the line open may take the timer's bytes: not the
// pseudo-terminal's other end, nor a keeper of ours, nor this process.
TEST_F(PortDiagnosisTest, TheProgramsSharingAPortAreTheOthersThatHaveItOpen) {
  tree_.terminalEnd(300, "vantrelprog-sim", 4);
  tree_.process(310, ExclusiveFlagKeeperName, "/dev/pts/4");
  tree_.process(320, "bash", "/dev/pts/5");
  EXPECT_EQ(ProgramsSharing("/dev/pts/4", tree_.view()), "");

  tree_.process(400, "cat", "/dev/pts/4");
  // The other end of another terminal.
  tree_.terminalEnd(500, "screen", 5);
  tree_.link("proc/500/fd/7", "/dev/pts/4");
  EXPECT_EQ(ProgramsSharing("/dev/pts/4", tree_.view()), "cat (pid 400), screen (pid 500)");
  SystemView asking = tree_.view();
  asking.ownPid = 400;
  EXPECT_EQ(ProgramsSharing("/dev/pts/4", asking), "screen (pid 500)");
  tree_.process(600, "minicom", "/dev/ttyUSB0");
  EXPECT_EQ(ProgramsSharing(StableName, tree_.view()), "minicom (pid 600)");
}

// Whether this process has the group counts, not the group database alone:
// a user added since the session began must log in again.
TEST_F(PortDiagnosisTest, APermissionProblemTellsTheGroupAndWhatThisSessionLacks) {
  const unsigned group = SystemTree::ownGroup();
  // The group line carries the number from ownGroup(), which is how the port's group comes to be
  // called dialout. The user pilot is a member by this file, whatever groups the session has.
  tree_.file("etc/group",
             "plugdev:x:4046:pilot\ndialout:x:" + std::to_string(group) + ":pilot,glider\n");
  struct Case {
    const char* user;
    std::vector<unsigned> groups;
    std::string expected;
  };
  const std::string belongs = "ttyUSB0 belongs to the group dialout. ";
  // The three cases part on two questions: does the session hold the group, and does the group
  // file list the user? For guest both answers are no, so joining is advised. For pilot the file
  // says yes but the session has 4046 alone, so a new login is. For glider the session has the
  // group, so the permissions must be the cause.
  const Case cases[] = {
      {"guest",
       {4046},
       belongs + "Add yourself: sudo usermod -aG dialout $USER, then log in again."},
      {"pilot",
       {4046},
       belongs + "You are in dialout, but this session started before: log out and in again."},
      {"glider",
       {group},
       belongs + "This program has that group, yet the port's permissions "
                 "keep it out: ls -l /dev/ttyUSB0 shows them."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    EXPECT_EQ(advice("ttyUSB0", PortOpenFault::Denied, tree_.view(c.user, c.groups)), c.expected);
  }
  // Through the stable name the device's group counts, not the link's.
  EXPECT_EQ(advice(StableName, PortOpenFault::Denied, tree_.view("guest", {})),
            std::string(StableName) +
                " belongs to the group dialout. Add yourself: sudo usermod -aG dialout $USER, "
                "then log in again.");
}

TEST_F(PortDiagnosisTest, TheTerminalsGroupIsNoGroupToJoin) {
  // The same group number now goes by the name tty, and that name alone turns the advice into an
  // empty text.
  tree_.file("etc/group", "tty:x:" + std::to_string(SystemTree::ownGroup()) + ":\n");
  EXPECT_EQ(advice("ttyUSB0", PortOpenFault::Denied), "");
  EXPECT_EQ(advice("ttyUSB0", PortOpenFault::Other), "");
}

TEST_F(PortDiagnosisTest, NoSuchPortNamesItAndListsThePortsThereAre) {
  EXPECT_EQ(advice("ttyUSB3", PortOpenFault::Missing),
            "ttyUSB3 is not there. The ports there are:\n"
            "ttyUSB0 \u2014 CP2102 USB to UART Bridge (10c4:ea60, serial 0001)");
  const SystemTree empty;
  EXPECT_EQ(OpenFailureAdvice("ttyUSB3", PortOpenFault::Missing, empty.view(), {}).english(),
            "ttyUSB3 is not there, and no serial port is plugged in.");
}

// brltty takes a CH340 adapter as soon as it appears: its USB device stays,
// its port is gone.
TEST_F(PortDiagnosisTest, AnAdapterBrlttyTookIsNamedWithTheFix) {
  // This adapter is planted as a USB device without any tty, unlike the one from SetUp, which has
  // its port.
  tree_.file("sys/devices/pci0000:00/usb1/1-4/idVendor", "1a86\n");
  tree_.file("sys/devices/pci0000:00/usb1/1-4/idProduct", "7523\n");
  tree_.file("sys/devices/pci0000:00/usb1/1-4/product", "USB Serial\n");
  tree_.link("sys/bus/usb/devices/1-4",
             (tree_.root() / "sys/devices/pci0000:00/usb1/1-4").string());
  tree_.file(
      "lib/udev/rules.d/85-brltty.rules",
      "# Serial adapters\nENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\"\n");
  // Without brltty on the machine the adapter is someone else's business.
  EXPECT_THAT(advice("ttyUSB1", PortOpenFault::Missing), HasSubstr("The ports there are:"));

  // Device and rule were there before; the program file is the one thing added, and it changes the
  // answer from the port list to the vanished adapter.
  tree_.file("usr/bin/brltty", "");
  const std::string text = advice("ttyUSB1", PortOpenFault::Missing);
  EXPECT_EQ(text.rfind("An adapter (USB Serial, 1a86:7523) is plugged in but has no port: it "
                       "vanished as soon as it appeared. brltty",
                       0),
            0u)
      << text;
  EXPECT_THAT(text, HasSubstr("sudo apt remove brltty"));
  // The path follows where the rule file was found: /lib here, /usr/lib in the test of a busy
  // port.
  EXPECT_THAT(text, HasSubstr("copy /lib/udev/rules.d/85-brltty.rules"));
  EXPECT_THAT(text, HasSubstr("names 1a86/7523"));
}

TEST_F(PortDiagnosisTest, NoAnswerSaysWhatToLookAtWithThePorts) {
  EXPECT_EQ(NoAnswerAdvice("ttyUSB0", ListPorts(tree_.root())).english(),
            "Is the timer switched on, and the cable seated in the timer? Is ttyUSB0 the timer's "
            "port? The ports there are:\n"
            "ttyUSB0 \u2014 CP2102 USB to UART Bridge (10c4:ea60, serial 0001)");
  EXPECT_EQ(NoAnswerAdvice("/dev/pts/7", {}).english(),
            "Is the timer switched on, and the cable seated in the timer? Is /dev/pts/7 the "
            "timer's port? No serial port is plugged in.");
}

// The port of a first start, Com1, is the built-in ttyS0 under another
// name: said so, and the adapter the timer is likelier on is named first.
TEST_F(PortDiagnosisTest, NoAnswerOnComOneSaysWhichDeviceThatIsAndNamesAdaptersFirst) {
  tree_.builtInPort("ttyS0", true);
  EXPECT_EQ(NoAnswerAdvice("Com1", ListPorts(tree_.root())).english(),
            "Is the timer switched on, and the cable seated in the timer? Is Com1 the timer's "
            "port? Com1 is /dev/ttyS0, a built-in port. The ports there are:\n"
            "ttyUSB0 \u2014 CP2102 USB to UART Bridge (10c4:ea60, serial 0001)\n"
            "ttyS0");
}
