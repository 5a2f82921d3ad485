// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/timer_protocol.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "link/image_transfer.h"
#include "tests/link/timer_link_fixture.h"
#include "tests/test_images.h"

using namespace vantrel;
using Bytes = std::vector<std::uint8_t>;
using std::chrono::milliseconds;

namespace {

// Runs the program's side of the serial protocol against the simulated timer and compares the
// bytes that each side put on the line. Tests talk inside exchange(), which opens the port and
// closes it again, then read the timer's side through recorded() or the timer's own accessors. The
// timer works on its own thread, so its record is waited for before it is checked. Faults and
// stray bytes are set up before the exchange they are meant for.
Bytes Slice(const TimerImage& image, std::size_t start, std::size_t length) {
  const auto bytes = image.bytes().subspan(start, length);
  return {bytes.begin(), bytes.end()};
}

Bytes Joined(Bytes first, const Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// One exchange as both ends see it. `talk` does the program's part and says whether it succeeded;
// it gets the image by reference because a read stores into it. An empty timerSends means that the
// timer must stay silent.
struct WireCase {
  const char* name;
  std::function<bool(SerialPort&, TimerImage&)> talk;
  Bytes pcSends;
  Bytes timerSends;
};

// GoogleTest finds this by argument-dependent lookup and names a failed case with it instead of
// dumping the struct's bytes.
void PrintTo(const WireCase& value, std::ostream* out) {
  *out << value.name;
}

class WireTest : public TimerLinkTest, public ::testing::WithParamInterface<WireCase> {};

// The bytes on the line, both ways, for each exchange the program makes.
TEST_P(WireTest, PutsExactlyTheseBytesOnTheLine) {
  const WireCase& wire = GetParam();
  // The EEPROM and the program's image start out alike, so the data expected in either direction
  // can be cut from the same pattern.
  timer_.setEeprom(Patterned(11));
  TimerImage image = Patterned(11);
  EXPECT_TRUE(exchange([&](SerialPort& port) { return wire.talk(port, image); }));
  const SimulatedExchange seen = recorded(1);
  EXPECT_EQ(seen.received, wire.pcSends);
  EXPECT_EQ(seen.sent, wire.timerSends);
  EXPECT_EQ(seen.outcome, "done");
  EXPECT_TRUE(onlyExchanges(1));
  EXPECT_EQ(timer_.exchanges().size(), 1u);
}

// Two-byte numbers travel low byte first. The whole image is start 0 and length 384 = 0x0180, sent
// as 00 00 80 01; the limits block starts at 372 = 0x0174, sent as 74 01. The pulse 9200 is
// 0x23F0, sent as F0 23 behind the channel byte 0x31.
INSTANTIATE_TEST_SUITE_P(
    Exchanges, WireTest,
    ::testing::Values(
        WireCase{"ReadWholeImage",
                 [](SerialPort& port, TimerImage& image) {
                   return ReadBlock(port, image, WholeImage) == TransferResult::Done;
                 },
                 {0x72, 0x00, 0x00, 0x80, 0x01},
                 Joined({0x72}, Slice(Patterned(11), 0, TimerImage::Size))},
        WireCase{"WriteLimitsBlock",
                 [](SerialPort& port, TimerImage& image) {
                   return WriteBlock(port, image, LimitsBlock) == TransferResult::Done;
                 },
                 Joined({0x77, 0x74, 0x01, 0x0C, 0x00}, Slice(Patterned(11), 372, 12)),
                 {0x77}},
        WireCase{"ServoPositions",
                 [](SerialPort& port, TimerImage&) {
                   return StartCommand(port, TimerCommand::ServoPositions,
                                       ReplyTimeout::ServoPositions) &&
                          WritePositionFrame(port, 10, 20, 30);
                 },
                 {0x6F, 0x0A, 0x14, 0x1E},
                 {0x6F}},
        WireCase{"WingPulse",
                 [](SerialPort& port, TimerImage&) {
                   return StartCommand(port, TimerCommand::ServoPulse, ReplyTimeout::ServoPulse) &&
                          WritePulseFrame(port, PulseChannel(Servo::Wing), 9200);
                 },
                 {0x61, 0x31, 0xF0, 0x23},
                 {0x61}},
        WireCase{"ManualConfigOff",
                 [](SerialPort& port, TimerImage&) { return SendManualConfigOff(port); },
                 {0x5A},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

class TimerProtocolTest : public TimerLinkTest {};

TEST_F(TimerProtocolTest, TheTimerKeepsWhatTheFramesCarry) {
  exchange([](SerialPort& port) {
    return StartCommand(port, TimerCommand::ServoPositions, ReplyTimeout::ServoPositions) &&
           WritePositionFrame(port, 0, 128, 255);
  });
  for (Servo servo : {Servo::Stabilizer, Servo::Wing, Servo::Rudder}) {
    // Each servo gets its own value, 2800, 2840 or 2880, so a pulse stored under the wrong channel
    // shows up below.
    const std::uint16_t pulse = static_cast<std::uint16_t>(2800 + 40 * static_cast<int>(servo));
    exchange([&](SerialPort& port) {
      return StartCommand(port, TimerCommand::ServoPulse, ReplyTimeout::ServoPulse) &&
             WritePulseFrame(port, PulseChannel(servo), pulse);
    });
  }
  // One exchange for the positions and three for the pulses. The last frame may still be on its
  // way when the port closes, hence the wait.
  ASSERT_TRUE(timer_.waitForExchanges(4, Bound));
  EXPECT_EQ(timer_.lastPositions(), (std::array<std::uint8_t, 3>{0, 128, 255}));
  EXPECT_EQ(timer_.lastPulse(Servo::Stabilizer), 2800);
  EXPECT_EQ(timer_.lastPulse(Servo::Wing), 2840);
  EXPECT_EQ(timer_.lastPulse(Servo::Rudder), 2880);
}

TEST_F(TimerProtocolTest, ManualConfigOffNeitherDrainsNorReads) {
  // Put on the line before the port opens, so the byte must outlast the open as well as the
  // command.
  ASSERT_TRUE(timer_.putStrayByte(0x42));
  const auto waiting = exchange([](SerialPort& port) {
    EXPECT_TRUE(SendManualConfigOff(port));
    // Whatever was waiting on the line is still there afterwards.
    port.setReadTimeoutConstant(200);
    return port.readByte();
  });
  EXPECT_EQ(waiting, std::optional<std::uint8_t>(0x42));
  EXPECT_EQ(recorded(1).received, Bytes{0x5A});
  EXPECT_EQ(timer_.manualConfigOffCount(), 1);
}

TEST_F(TimerProtocolTest, AStrayByteIsDrainedAndNeverTakenForTheEcho) {
  // The stray byte is the command's own: were it kept, it would pass as the echo.
  ASSERT_TRUE(timer_.putStrayByte(TimerCommand::ServoPositions));
  timer_.setFaults({.noEcho = true});
  EXPECT_FALSE(exchange([](SerialPort& port) {
    return StartCommand(port, TimerCommand::ServoPositions, ReplyTimeout::ServoPositions);
  }));

  ASSERT_TRUE(timer_.putStrayByte(0x55));
  timer_.setFaults({});
  EXPECT_TRUE(exchange([](SerialPort& port) {
    return StartCommand(port, TimerCommand::ServoPositions, ReplyTimeout::ServoPositions) &&
           WritePositionFrame(port, 1, 2, 3);
  }));
  // The failed handshake above was the first exchange, so the good one is the second.
  EXPECT_EQ(recorded(2).received, (Bytes{0x6F, 1, 2, 3}));
}

TEST_F(TimerProtocolTest, ALateEchoOfAnEarlierExchangeIsDrained) {
  timer_.setFaults({.echoDelay = milliseconds(150)});
  EXPECT_FALSE(exchange([](SerialPort& port) {
    return StartCommand(port, TimerCommand::ServoPositions, ReplyTimeout::ServoPositions);
  }));
  // The timer answers after the port has closed and then waits in vain for
  // the positions; its late "o" stays on the line for the next open.
  ASSERT_TRUE(timer_.waitForExchanges(1, Bound));
  // Shows that the late echo did go out; otherwise the second half would have nothing to drain.
  EXPECT_EQ(timer_.exchanges()[0].sent, Bytes{0x6F});

  timer_.setFaults({});
  // A different command makes a leftover visible: an undrained 0x6F would fail this handshake,
  // which expects 0x61.
  EXPECT_TRUE(exchange([](SerialPort& port) {
    return StartCommand(port, TimerCommand::ServoPulse, ReplyTimeout::ServoPulse) &&
           WritePulseFrame(port, PulseChannel(Servo::Rudder), 7200);
  }));
  EXPECT_EQ(recorded(2).outcome, "done");
}

TEST_F(TimerProtocolTest, AnEchoWithinTheReplyTimeOutIsGood) {
  timer_.setFaults({.echoDelay = milliseconds(30)});
  EXPECT_TRUE(exchange([](SerialPort& port) {
    return StartCommand(port, TimerCommand::ServoPositions, ReplyTimeout::ServoPositions) &&
           WritePositionFrame(port, 9, 9, 9);
  }));
  EXPECT_EQ(recorded(1).outcome, "done");
}

// A command byte sent with its own reply time-out to a timer that misbehaves as `faults` says.
struct EchoFailure {
  const char* name;
  std::uint8_t command;
  int replyTimeout;
  SimulatedFaults faults;
};

void PrintTo(const EchoFailure& value, std::ostream* out) {
  *out << value.name;
}

class EchoFailureTest : public TimerLinkTest, public ::testing::WithParamInterface<EchoFailure> {};

// A missing echo, a wrong one, or one later than the command's reply
// time-out fails the handshake, and nothing follows the command byte.
TEST_P(EchoFailureTest, FailsTheHandshakeAndSendsNoFrame) {
  const EchoFailure& failure = GetParam();
  timer_.setFaults(failure.faults);
  EXPECT_FALSE(exchange(
      [&](SerialPort& port) { return StartCommand(port, failure.command, failure.replyTimeout); }));
  // Frame bytes sent in spite of the failure would lengthen this record or start another exchange,
  // so both are checked.
  EXPECT_EQ(recorded(1).received, Bytes{failure.command});
  EXPECT_TRUE(onlyExchanges(1));
}

// The wrong echoes show that case counts ('R' for 'r'), that another valid command is no match
// ('r' for 'w') and that a zero byte is none either. The delays of 150 ms and 120 ms lie past the
// reply time-outs of their commands, while 30 ms is in time for the positions.
INSTANTIATE_TEST_SUITE_P(
    FailureTable, EchoFailureTest,
    ::testing::Values(
        EchoFailure{"ReadNoEcho", 'r', ReplyTimeout::ReadBlock, {.noEcho = true}},
        EchoFailure{"ReadUpperCaseEcho", 'r', ReplyTimeout::ReadBlock, {.wrongEcho = 'R'}},
        EchoFailure{"WriteNoEcho", 'w', ReplyTimeout::WriteBlock, {.noEcho = true}},
        EchoFailure{"WriteWrongEcho", 'w', ReplyTimeout::WriteBlock, {.wrongEcho = 'r'}},
        EchoFailure{"PositionsNoEcho", 'o', ReplyTimeout::ServoPositions, {.noEcho = true}},
        EchoFailure{"PositionsLateEcho",
                    'o',
                    ReplyTimeout::ServoPositions,
                    {.echoDelay = milliseconds(150)}},
        EchoFailure{"PositionsWrongEcho", 'o', ReplyTimeout::ServoPositions, {.wrongEcho = 'O'}},
        EchoFailure{"PulseNoEcho", 'a', ReplyTimeout::ServoPulse, {.noEcho = true}},
        EchoFailure{
            "PulseLateEcho", 'a', ReplyTimeout::ServoPulse, {.echoDelay = milliseconds(120)}},
        EchoFailure{"PulseWrongEcho", 'a', ReplyTimeout::ServoPulse, {.wrongEcho = 0x00}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
