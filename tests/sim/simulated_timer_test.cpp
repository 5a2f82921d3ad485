// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulated_timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>

#include "link/image_transfer.h"
#include "link/precise_sleep.h"
#include "link/serial_port.h"
#include "link/timer_protocol.h"

using namespace vantrel;
using Bytes = std::vector<std::uint8_t>;
using std::chrono::milliseconds;

namespace {

// Drives the simulated timer from the port's end and checks what it records: its exchange list,
// its EEPROM, its last positions and pulses and its count of bytes that came too fast. Well-formed
// traffic comes from the program's own link functions, the rest from raw writes. The timer takes
// bytes in on its own thread, so tests wait for an exchange count or for idleness before they look
// at its records. Bound only caps such waits, which end as soon as their condition holds.
constexpr auto Bound = milliseconds(5000);

class SimulatedTimerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(timer_.started()) << timer_.failure(); }

  // Returns void because ASSERT_TRUE leaves the function with a plain return.
  void open() {
    const PortOpenOutcome outcome = port_.open(timer_.devicePath());
    ASSERT_TRUE(outcome.opened) << outcome.reason;
  }

  // The port is closed whether or not the frame went out, so the next round can open it again.
  bool sendPositions(std::uint8_t value) {
    open();
    const bool sent =
        StartCommand(port_, TimerCommand::ServoPositions, ReplyTimeout::ServoPositions) &&
        WritePositionFrame(port_, value, value, value);
    port_.close();
    return sent;
  }

  SimulatedTimer timer_{{.byteTimeout = milliseconds(300)}};
  SerialPort port_;
};

TEST_F(SimulatedTimerTest, StaysUsableAcrossTheProgramsManyOpensAndCloses) {
  // Each round sends its own number, 0 to 39, so three positions of 39 can only come from the last
  // one.
  for (int round = 0; round < 40; ++round) {
    ASSERT_TRUE(sendPositions(static_cast<std::uint8_t>(round))) << round;
  }
  ASSERT_TRUE(timer_.waitForExchanges(40, Bound));
  EXPECT_EQ(timer_.lastPositions(), (std::array<std::uint8_t, 3>{39, 39, 39}));
}

TEST_F(SimulatedTimerTest, AStrayByteWaitsOnTheLineForTheNextReader) {
  ASSERT_TRUE(timer_.putStrayByte(0x42));
  open();
  port_.setReadTimeoutConstant(500);
  EXPECT_EQ(port_.readByte(), std::optional<std::uint8_t>(0x42));
  port_.close();
}

TEST_F(SimulatedTimerTest, CountsWriteBytesThatComeWithoutThePause) {
  open();
  ASSERT_TRUE(StartCommand(port_, TimerCommand::WriteBlock, ReplyTimeout::WriteBlock));
  ASSERT_TRUE(WriteBlockFrame(port_, WholeImage.start, WholeImage.length));
  for (std::size_t address = 0; address < TimerImage::Size; ++address) {
    const std::uint8_t byte = 0x5A;
    ASSERT_TRUE(port_.write(std::span<const std::uint8_t>(&byte, 1)));
  }
  port_.close();
  ASSERT_TRUE(timer_.waitForExchanges(1, Bound));
  // Nearly all of them; only a timer thread held up for longer than the
  // whole block should take would miss more.
  EXPECT_GT(timer_.tooFastBytes(), 300);
  EXPECT_LT(timer_.tooFastBytes(), static_cast<int>(TimerImage::Size));
  // Bytes that come too fast are counted, not dropped: the last address still gets its value.
  EXPECT_EQ(timer_.eeprom().byte(383), 0x5A);
}

struct GapCase {
  const char* name;
  std::uint16_t length;
  // The byte after which the writer leaves its pause out, counted from the
  // first frame byte; none: every pause is there.
  std::optional<std::size_t> unpausedAfter;
  bool tooFast;
};

void PrintTo(const GapCase& value, std::ostream* out) {
  *out << value.name;
}

class GapTest : public SimulatedTimerTest, public ::testing::WithParamInterface<GapCase> {
 protected:
  // A write block at the end of the image, written as the program writes it
  // but for the one pause.
  void writeBlock() {
    const GapCase& c = GetParam();
    // Makes the block end at address 383. For length 1 the start is 383 = 0x017F and the frame is
    // 7F 01 01 00. The high byte of the length is fixed at 0, so a case must stay below 256 bytes.
    const auto start = static_cast<std::uint16_t>(TimerImage::Size - c.length);
    Bytes bytes{static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(start >> 8),
                static_cast<std::uint8_t>(c.length), 0};
    // Frame and data share one list: indices 0 to 3 are the frame, 4 onwards the data.
    bytes.resize(bytes.size() + c.length, 0x3C);
    open();
    EXPECT_TRUE(StartCommand(port_, TimerCommand::WriteBlock, ReplyTimeout::WriteBlock));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      EXPECT_TRUE(port_.write(std::span<const std::uint8_t>(&bytes[i], 1)));
      // An empty optional differs from every index, so std::nullopt keeps all the pauses.
      if (i != c.unpausedAfter) {
        SleepPreciselyUntil(std::chrono::steady_clock::now() + milliseconds(10));
      }
    }
    port_.close();
  }
};

// One missing pause is seen on the shortest blocks too. A stall of the
// timer's thread can hide it, never invent it: of three tries, at least one
// shows it, and a writer that keeps every pause shows none.
TEST_P(GapTest, SeesAMissingPauseBetweenTwoBytes) {
  constexpr int tries = 3;
  for (int attempt = 0; attempt < tries; ++attempt) {
    writeBlock();
  }
  ASSERT_TRUE(timer_.waitForExchanges(tries, Bound));
  if (GetParam().tooFast) {
    // Each try leaves out one pause, so three tries add at most three to the count.
    EXPECT_GE(timer_.tooFastBytes(), 1);
    EXPECT_LE(timer_.tooFastBytes(), tries);
  } else {
    EXPECT_EQ(timer_.tooFastBytes(), 0);
  }
  EXPECT_EQ(timer_.eeprom().byte(383), 0x3C);
}

// Index 3 is the last frame byte, so leaving out its pause crowds the first data byte. Index 4 is
// the first data byte; leaving out its pause crowds the second, which takes a block of two.
INSTANTIATE_TEST_SUITE_P(Gaps, GapTest,
                         ::testing::Values(GapCase{"OneByteRightAfterTheFrame", 1, 3, true},
                                           GapCase{"SecondOfTwoBytes", 2, 4, true},
                                           GapCase{"EveryPauseKept", 2, std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatedTimerTest, CanPaceItsBytesAtTheLineRate) {
  SimulatedTimer paced({.paceAtLineRate = true});
  ASSERT_TRUE(port_.open(paced.devicePath()).opened);
  TimerImage image;
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(ReadBlock(port_, image, WholeImage), TransferResult::Done);
  // 385 bytes of ten bits each at 9600 baud.
  EXPECT_GE(std::chrono::steady_clock::now() - before, milliseconds(385));
  port_.close();
}

TEST_F(SimulatedTimerTest, StopsARequestedReadBlockShort) {
  timer_.setFaults({.stopAfterDataBytes = 3});
  open();
  TimerImage image;
  // The echo still arrives, so the read fails on its data: 3 of the block's 12 bytes come.
  EXPECT_EQ(ReadBlock(port_, image, LimitsBlock), TransferResult::DataFailed);
  port_.close();
  ASSERT_TRUE(timer_.waitForExchanges(1, Bound));
  EXPECT_EQ(timer_.exchanges()[0].sent.size(), 1u + 3u);
  EXPECT_EQ(timer_.exchanges()[0].outcome, "stopped sending");
}

TEST_F(SimulatedTimerTest, IgnoresWhatItDoesNotUnderstand) {
  open();
  const Bytes unknownCommand{'x'};
  // The timer must stay silent and go back to waiting for a command, because the next one follows
  // on the same open port.
  ASSERT_TRUE(port_.write(unknownCommand));
  ASSERT_TRUE(StartCommand(port_, TimerCommand::ServoPulse, ReplyTimeout::ServoPulse));
  // The handshake passes because the channel only comes with the frame.
  ASSERT_TRUE(WritePulseFrame(port_, '7', 4000));
  port_.close();
  ASSERT_TRUE(timer_.waitForExchanges(2, Bound));
  const auto exchanges = timer_.exchanges();
  EXPECT_EQ(exchanges[0].outcome, "unknown command");
  EXPECT_TRUE(exchanges[0].sent.empty());
  EXPECT_EQ(exchanges[1].outcome, "unknown channel");
  for (Servo servo : {Servo::Stabilizer, Servo::Wing, Servo::Rudder}) {
    EXPECT_FALSE(timer_.lastPulse(servo));
  }
}

TEST_F(SimulatedTimerTest, IsIdleOnlyOnceTheLastByteIsTakenIn) {
  open();
  ASSERT_TRUE(StartCommand(port_, TimerCommand::WriteBlock, ReplyTimeout::WriteBlock));
  ASSERT_TRUE(WriteBlockFrame(port_, 383, 1));
  // The frame promises one data byte that has not come. 50 ms is well inside the 300 ms after
  // which the timer would give the frame up.
  EXPECT_FALSE(timer_.waitUntilIdle(milliseconds(50)));
  const std::uint8_t last = 0x77;
  ASSERT_TRUE(port_.write(std::span<const std::uint8_t>(&last, 1)));
  port_.close();
  ASSERT_TRUE(timer_.waitUntilIdle(Bound));
  EXPECT_EQ(timer_.eeprom().byte(383), 0x77);
  EXPECT_EQ(timer_.exchanges().size(), 1u);
}

TEST_F(SimulatedTimerTest, IsNotIdleWhileAByteWaitsOnTheLine) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // Holds the timer inside the listener until the promise is set. The shared future can be waited
  // on again, so the call for the second exchange returns at once.
  timer_.setExchangeListener([released](const SimulatedExchange&) { released.wait(); });
  open();
  const Bytes twoCommands{'x', 'y'};
  EXPECT_TRUE(port_.write(twoCommands));
  port_.close();
  // Held after its first exchange, the timer has not taken the 'y' in yet.
  const bool first = timer_.waitForExchanges(1, Bound);
  // Measured before the release but judged after it: once the listener returns, the timer may go
  // on to the 'y'.
  const bool idleTooEarly = timer_.waitUntilIdle(milliseconds(200));
  release.set_value();
  EXPECT_TRUE(first);
  EXPECT_FALSE(idleTooEarly);
  EXPECT_TRUE(timer_.waitUntilIdle(Bound));
  EXPECT_EQ(timer_.exchanges().size(), 2u);
}

TEST_F(SimulatedTimerTest, WaitForGivesUpAtItsBound) {
  const auto before = std::chrono::steady_clock::now();
  EXPECT_FALSE(timer_.waitForExchanges(1, milliseconds(50)));
  EXPECT_GE(std::chrono::steady_clock::now() - before, milliseconds(50));
  // A condition that already holds succeeds even with no time to wait.
  EXPECT_TRUE(timer_.waitFor([] { return true; }, milliseconds(0)));
}

// A long list is cut after 12 bytes and followed by its full length, a short one is printed whole,
// and an empty one becomes a dash.
TEST(SimulatedExchangeTest, DescribesAnExchangeOnOneLine) {
  const SimulatedExchange positions{'o', {0x6F, 0x0A, 0x14, 0x1E}, {0x6F}, "done"};
  EXPECT_EQ(positions.describe(), "'o' in: 6F 0A 14 1E | out: 6F | done");
  SimulatedExchange read{'r', {0x72, 0x00, 0x00, 0x80, 0x01}, Bytes(385, 0xAB), "done"};
  EXPECT_EQ(read.describe(),
            "'r' in: 72 00 00 80 01 | out: AB AB AB AB AB AB AB AB AB AB AB AB ... (385 bytes) "
            "| done");
  const SimulatedExchange silent{'w', {0x77}, {}, "no echo"};
  EXPECT_EQ(silent.describe(), "'w' in: 77 | out: - | no echo");
}

// A frame is decoded only when it came whole, and only as its own command's
// kind; the data after a write's frame takes no part.
struct FrameCase {
  const char* name;
  SimulatedExchange exchange;
  std::optional<std::array<std::uint8_t, 3>> positions;
  std::optional<PulseFrame> pulse;
  std::optional<BlockFrame> block;
};

const FrameCase FrameCases[] = {
    {"Positions", {'o', {'o', 10, 20, 255}, {}, "done"}, {{10, 20, 255}}, {}, {}},
    {"PositionsCutShort", {'o', {'o', 10, 20}, {}, "incomplete"}, {}, {}, {}},
    {"Pulse", {'a', {'a', '1', 0xF0, 0x23}, {}, "done"}, {}, {{'1', 9200}}, {}},
    {"PulseCutShort", {'a', {'a', '1', 0xF0}, {}, "incomplete"}, {}, {}, {}},
    {"Read", {'r', {'r', 0x74, 0x01, 0x0C, 0x00}, {}, "done"}, {}, {}, {{'r', 372, 12}}},
    {"WriteWithItsData",
     {'w', {'w', 0x10, 0x00, 0x02, 0x00, 7, 8}, {}, "done"},
     {},
     {},
     {{'w', 16, 2}}},
    {"WriteFrameCutShort", {'w', {'w', 0x10, 0x00, 0x02}, {}, "incomplete"}, {}, {}, {}},
    {"ManualConfigOff", {'Z', {'Z'}, {}, "done"}, {}, {}, {}},
    {"OtherCommandsFourBytes", {'x', {'x', 1, 2, 3}, {}, "unknown"}, {}, {}, {}},
};

void PrintTo(const FrameCase& each, std::ostream* out) {
  *out << each.name;
}

class FrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameTest, DecodesAWholeFrameOfItsOwnKind) {
  const FrameCase& each = GetParam();
  EXPECT_EQ(each.exchange.positions(), each.positions);
  EXPECT_EQ(each.exchange.pulse(), each.pulse);
  EXPECT_EQ(each.exchange.block(), each.block);
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameTest, ::testing::ValuesIn(FrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The timer's lists of what it heard, frame by frame, after a position, a
// pulse and a block read went over the line.
TEST_F(SimulatedTimerTest, ListsWhatItHeardFrameByFrame) {
  ASSERT_TRUE(sendPositions(42));
  open();
  ASSERT_TRUE(StartCommand(port_, TimerCommand::ServoPulse, ReplyTimeout::ServoPulse));
  ASSERT_TRUE(WritePulseFrame(port_, '2', 4800));
  port_.close();
  TimerImage image;
  open();
  ASSERT_EQ(ReadBlock(port_, image, LimitsBlock), TransferResult::Done);
  port_.close();
  ASSERT_TRUE(timer_.waitUntilIdle(Bound));
  EXPECT_EQ(timer_.commands(), "oar");
  EXPECT_EQ(timer_.positionFrames(), (std::vector<std::array<std::uint8_t, 3>>{{42, 42, 42}}));
  EXPECT_EQ(timer_.pulseFrames(), (std::vector<PulseFrame>{{'2', 4800}}));
  EXPECT_EQ(timer_.blockFrames(),
            (std::vector<BlockFrame>{{'r', LimitsBlock.start, LimitsBlock.length}}));
}

}  // namespace
