// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/system_tree.h"

using namespace vantrel;

namespace {

std::vector<std::string> Listed(const std::vector<PortEntry>& ports) {
  std::vector<std::string> lines;
  for (const PortEntry& port : ports) {
    lines.push_back(port.listed().english());
  }
  return lines;
}

// A laptop with two adapters, a built-in port with a UART and one without,
// and a virtual console, which is no serial port.
class PortListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.usbAdapter("ttyUSB0", "1-1", "10c4", "ea60", "CP2102 USB to UART Bridge", "0001");
    tree_.link("dev/serial/by-id/usb-Silicon_Labs_CP2102_0001-if00-port0", "../../ttyUSB0");
    // This adapter has neither a stable link nor a serial number, so its name falls back to the
    // plain device name and its line leaves the serial out.
    tree_.usbAdapter("ttyUSB10", "1-2", "1a86", "7523", "USB Serial", "");
    // The flag says whether the port has a UART behind it: ttyS0 has none and must stay out of the
    // list, while ttyS1 is in it.
    tree_.builtInPort("ttyS0", false);
    tree_.builtInPort("ttyS1", true);
    tree_.file("sys/class/tty/tty0/dev", "4:0\n");
    tree_.file("dev/tty0", "");
  }

  SystemTree tree_;
};

}  // namespace

TEST_F(PortListingTest, ListsThePortsThereAreWithWhatTheSystemKnows) {
  const std::vector<PortEntry> ports = ListPorts(tree_.root());
  EXPECT_EQ(Listed(ports), (std::vector<std::string>{
                               "ttyS1",
                               "ttyUSB0 \u2014 CP2102 USB to UART Bridge (10c4:ea60, serial 0001)",
                               "ttyUSB10 \u2014 USB Serial (1a86:7523)",
                           }));
  ASSERT_EQ(ports.size(), 3u);
  // The stable name is what is offered and stored.
  EXPECT_EQ(ports[1].name, "/dev/serial/by-id/usb-Silicon_Labs_CP2102_0001-if00-port0");
  EXPECT_EQ(ports[1].brief(), "ttyUSB0 (CP2102, 10c4:ea60)");
  EXPECT_EQ(ports[2].name, "ttyUSB10");
  EXPECT_EQ(ports[0].brief(), "ttyS1");
}

// Numbers that sort alike as text and as numbers (0 and 10) would let a
// plain text order pass; 2 and 10 do not.
TEST(PortListingOrder, ThePortsTrailingNumberCountsAsANumber) {
  SystemTree tree;
  tree.usbAdapter("ttyUSB10", "1-1", "1a86", "7523", "USB Serial", "");
  tree.usbAdapter("ttyUSB2", "1-2", "1a86", "7523", "USB Serial", "");
  tree.builtInPort("ttyS10", true);
  tree.builtInPort("ttyS2", true);
  std::vector<std::string> devices;
  for (const PortEntry& port : ListPorts(tree.root())) {
    devices.push_back(port.device);
  }
  EXPECT_EQ(devices, (std::vector<std::string>{"ttyS2", "ttyS10", "ttyUSB2", "ttyUSB10"}));
}

TEST_F(PortListingTest, AnAdapterPulledOutIsGoneAtOnce) {
  // The device node alone is removed and the entries under sys stay, so a port needs its node to
  // be listed.
  std::filesystem::remove(tree_.root() / "dev/ttyUSB10");
  EXPECT_EQ(ListPorts(tree_.root()).size(), 2u);
  EXPECT_TRUE(ListPorts(tree_.root() / "nothing-here").empty());
}

TEST_F(PortListingTest, FindsAPortByAnyOfItsNames) {
  const std::vector<PortEntry> ports = ListPorts(tree_.root());
  // The short name, the full path, another letter case and the stable link must all lead to the
  // same entry.
  for (const std::string name : {"ttyUSB0", "/dev/ttyUSB0", "TTYUSB0",
                                 "/dev/serial/by-id/usb-Silicon_Labs_CP2102_0001-if00-port0"}) {
    const PortEntry* found = FindPort(ports, name);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_EQ(found->device, "ttyUSB0") << name;
  }
  EXPECT_EQ(FindPort(ports, "ttyUSB1"), nullptr);
  EXPECT_EQ(FindPort(ports, "/dev/pts/3"), nullptr);
}

TEST(PortListing, SaysWhenThereIsNoPort) {
  EXPECT_EQ(PortListing({}).english(), "No serial port is plugged in.");
  PortEntry bare;
  bare.name = bare.device = "COM3";
  EXPECT_EQ(PortListing({bare, bare}).english(), "COM3\nCOM3");
}
