// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/connection_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/link/timer_link_fixture.h"

using namespace vantrel;

namespace {

// Runs CheckConnection against the simulated timer, once answering and once silent, and checks the
// sentence AnsweredText makes of a success. The exchange tests look at both ends: what the check
// returned, and what the timer recorded or the port kept as its failure.
class ConnectionCheckTest : public TimerLinkTest {};

}  // namespace

TEST_F(ConnectionCheckTest, ReadsTheFirstByteAndWritesNothing) {
  TimerImage stored = timer_.eeprom();
  stored.setByte(0, 0x5A);
  timer_.setEeprom(stored);
  const ConnectionCheck check = exchange([](SerialPort& port) { return CheckConnection(port); });
  EXPECT_TRUE(check.answered);
  EXPECT_GT(check.took.count(), 0);
  EXPECT_LT(check.took.count(), 1000);
  ASSERT_TRUE(onlyExchanges(1));
  const SimulatedExchange read = recorded(1);
  // The command byte is followed by start 0 and length 1, two bytes each with the low byte first,
  // so the length goes out as 1, 0.
  EXPECT_EQ(read.received, (std::vector<std::uint8_t>{'r', 0, 0, 1, 0}));
  EXPECT_EQ(read.sent, (std::vector<std::uint8_t>{'r', 0x5A}));
  EXPECT_EQ(timer_.eeprom(), stored);
}

TEST_F(ConnectionCheckTest, ATimerThatDoesNotAnswerFailsWithItsReason) {
  timer_.setFaults({.noEcho = true});
  const ConnectionCheck check = exchange([](SerialPort& port) { return CheckConnection(port); });
  EXPECT_FALSE(check.answered);
  EXPECT_EQ(port_.lastFailure().fault, LinkFault::NoAnswer);
  EXPECT_EQ(port_.portName(), timer_.devicePath());
}

TEST(ConnectionCheckText, NamesThePortAsTheSystemKnowsIt) {
  PortEntry adapter;
  adapter.name = "/dev/serial/by-id/usb-Silicon_Labs_CP2102_0001-if00-port0";
  adapter.device = "ttyUSB0";
  adapter.product = "CP2102 USB to UART Bridge";
  adapter.vendorId = "10c4";
  adapter.productId = "ea60";
  EXPECT_EQ(AnsweredText(adapter.name, std::chrono::milliseconds(14), {adapter}).english(),
            "The timer answered on ttyUSB0 (CP2102, 10c4:ea60) in 14 ms.");
  EXPECT_EQ(AnsweredText("/dev/pts/4", std::chrono::milliseconds(9), {adapter}).english(),
            "The timer answered on /dev/pts/4 in 9 ms.");
}
