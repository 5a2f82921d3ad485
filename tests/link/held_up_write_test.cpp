// SPDX-License-Identifier: GPL-3.0-or-later
// A timer gives a write up when the next byte of it is too long in coming,
// and takes what follows for commands: a program held up between two bytes,
// or a line that takes no byte for as long, must send nothing more of it.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "link/block_writes.h"
#include "link/timer_protocol.h"
#include "tests/cli/tool_process.h"
#include "tests/link/held_up_clock.h"
#include "tests/link/recording_observer.h"
#include "tests/link/timer_link_fixture.h"
#include "tests/test_images.h"

using namespace vantrel;
using std::chrono::milliseconds;

namespace {

const std::vector<ImageBlock> TwoBlocks{{100, 3}, {200, 3}};

struct HoldUp {
  const char* name;
  int after;  // the data bytes written before it, over both blocks
  milliseconds heldUp;
  // The line then takes nothing for this long, from the byte before.
  std::optional<milliseconds> lineStalls;
  TransferResult result;
  LinkFault fault;
  int written;
};

class HeldUpWriteTest : public TimerLinkTest, public ::testing::WithParamInterface<HoldUp> {
 protected:
  void SetUp() override {
    TimerLinkTest::SetUp();
    timer_.setEeprom(Patterned(1));
    // Opened before the port is, which keeps others off the terminal.
    watcher_ = ::open(timer_.devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(watcher_, 0);
  }
  void TearDown() override {
    ::close(watcher_);
    TimerLinkTest::TearDown();
  }

  // The terminal takes no byte from anyone while its output is stopped.
  bool lineHeld() const {
    pollfd entry{watcher_, POLLOUT, 0};
    return ::poll(&entry, 1, 0) == 0;
  }

  HeldUpClock clock_;
  int watcher_ = -1;
};

TEST_P(HeldUpWriteTest, NothingMoreOfTheBlockGoesOutOnceTheTimerMayHaveGivenItUp) {
  const HoldUp& hold = GetParam();
  if (hold.lineStalls) {
    timer_.setFaults({.outputHeldAfterBytes = 5 + hold.after, .outputHeldFor = *hold.lineStalls});
  }
  const TimerImage wanted = Patterned(7);
  BlockWrites writes;
  LinkFailure failure;
  RecordingObserver observer;
  observer.onProgress = [&](int written) {
    if (written == hold.after) {
      clock_.holdUp(hold.heldUp);
      if (hold.lineStalls) {
        ASSERT_TRUE(Eventually([&] { return lineHeld(); }, Bound));
      }
    }
  };
  exchange([&](SerialPort& port) {
    writes = WriteBlocks(port, wanted, TwoBlocks, observer);
    failure = port.lastFailure();
    return 0;
  });
  EXPECT_EQ(writes.result, hold.result);
  EXPECT_EQ(failure.fault, hold.fault);
  EXPECT_EQ(writes.bytesWritten, hold.written);
  // The port is closed: all it sent has come once the timer is idle.
  ASSERT_TRUE(timer_.waitUntilIdle(Bound));
  const auto exchanges = timer_.exchanges();
  const bool done = hold.result == TransferResult::Done;
  ASSERT_EQ(exchanges.size(), done ? 2u : 1u);
  if (!done) {
    EXPECT_EQ(exchanges[0].outcome, "incomplete");
    EXPECT_EQ(exchanges[0].received.size(), 5u + static_cast<std::size_t>(hold.written));
    EXPECT_EQ(failure.bytesMoved, hold.written);
    EXPECT_EQ(failure.bytesAsked, 3);
  }
  int written = 0;
  for (const ImageBlock& block : TwoBlocks) {
    for (int address = block.start; address < block.end(); ++address, ++written) {
      const auto at = static_cast<std::size_t>(address);
      EXPECT_EQ(timer_.eeprom().byte(at), (written < hold.written ? wanted : Patterned(1)).byte(at))
          << address;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pauses, HeldUpWriteTest,
    ::testing::Values(HoldUp{"AShortHoldUpGoesOn", 2, milliseconds(900), std::nullopt,
                             TransferResult::Done, LinkFault::None, 6},
                      HoldUp{"ALongHoldUpSendsNothingMore", 2, milliseconds(1100), std::nullopt,
                             TransferResult::DataFailed, LinkFault::HeldUp, 2},
                      // The next block opens with a command of its own.
                      HoldUp{"AHoldUpBetweenBlocksEndsNothing", 3, milliseconds(5000), std::nullopt,
                             TransferResult::Done, LinkFault::None, 6},
                      // Each alone would be short enough.
                      HoldUp{"AWaitForRoomAddsToAHoldUp", 2, milliseconds(600), milliseconds(700),
                             TransferResult::DataFailed, LinkFault::NotSent, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The line takes nothing between the echo and the frame for longer than the
// bound, though not as long as the timer waits: had the program gone on as
// soon as the line took bytes again, the frame would have reached the timer
// late; had it let go of the port at once, the next program's command would
// have, as part of the frame.
class StalledFrameTest : public TimerLinkTest {
 protected:
  StalledFrameTest() : TimerLinkTest(milliseconds(1500)) {}
};

TEST_F(StalledFrameTest, TheNextProgramsCommandComesOnlyOnceTheTimerGaveTheFrameUp) {
  timer_.setEeprom(Patterned(1));
  timer_.setFaults({.outputHeldAfterBytes = 1, .outputHeldFor = milliseconds(1200)});
  const TransferResult written = exchange([&](SerialPort& port) {
    return WriteBlock(port, Patterned(7), ImageBlock{100, 3});
  });
  EXPECT_EQ(written, TransferResult::DataFailed);
  EXPECT_EQ(port_.lastFailure().fault, LinkFault::NotSent);
  timer_.setFaults({});
  SerialPort next;
  ASSERT_TRUE(next.open(timer_.devicePath()).opened);
  TimerImage read;
  EXPECT_EQ(ReadBlock(next, read, WholeImage), TransferResult::Done);
  next.close();
  EXPECT_EQ(read, Patterned(1));
  EXPECT_EQ(recorded(1).outcome, "incomplete");
}

}  // namespace
