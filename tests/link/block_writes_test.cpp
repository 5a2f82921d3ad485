// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/block_writes.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/link/recording_observer.h"
#include "tests/link/timer_link_fixture.h"

namespace vantrel {
namespace {

TimerImage Patterned() {
  TimerImage image;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    image.setByte(i, static_cast<std::uint8_t>(i * 13 + 5));
  }
  return image;
}

using BlockWritesTest = TimerLinkTest;

// One count runs over all the blocks, so that one bar can show them; the
// bytes between the blocks stay as the timer had them.
TEST_F(BlockWritesTest, EachBlockIsAWriteOfItsOwnUnderOneCount) {
  const TimerImage image = Patterned();
  const TimerImage before = timer_.eeprom();
  const std::vector<ImageBlock> blocks{{3, 2}, {100, 1}, {381, 3}};
  RecordingObserver observer;
  const TransferResult result =
      exchange([&](SerialPort& port) { return WriteBlocks(port, image, blocks, observer).result; });
  EXPECT_EQ(result, TransferResult::Done);
  EXPECT_EQ(DataBytes(blocks), 6);
  EXPECT_EQ(observer.events, (std::vector<std::string>{"Write eeprom 0..6", "whole"}));
  EXPECT_EQ(observer.positions, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(timer_.waitForExchanges(3, Bound));
  ASSERT_TRUE(timer_.waitUntilIdle(Bound));
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    const bool written = (i >= 3 && i < 5) || i == 100 || i >= 381;
    ASSERT_EQ(timer_.eeprom().byte(i), written ? image.byte(i) : before.byte(i)) << i;
  }
}

TEST_F(BlockWritesTest, TheFirstBlockThatFailsEndsTheWrites) {
  const TimerImage before = timer_.eeprom();
  timer_.setExchangeListener(
      [this](const SimulatedExchange&) { timer_.setFaults({.noEcho = true}); });
  int bytesWritten = -1;
  RecordingObserver observer;
  const TransferResult result = exchange([&](SerialPort& port) {
    const BlockWrites writes =
        WriteBlocks(port, Patterned(), {{3, 2}, {100, 1}, {381, 3}}, observer);
    bytesWritten = writes.bytesWritten;
    return writes.result;
  });
  EXPECT_EQ(result, TransferResult::EchoFailed);
  EXPECT_EQ(bytesWritten, 2);
  EXPECT_EQ(observer.events, (std::vector<std::string>{"Write eeprom 0..6", "short"}));
  ASSERT_TRUE(timer_.waitUntilIdle(Bound));
  const TimerImage after = timer_.eeprom();
  EXPECT_EQ(after.byte(3), Patterned().byte(3));
  EXPECT_EQ(after.byte(100), before.byte(100));
  EXPECT_EQ(after.byte(381), before.byte(381));
}

// A stop asked for in the middle of a block is taken after it: the block
// is written whole, the next is never begun, and the timer waits for
// nothing, so the next command is taken as a command.
TEST_F(BlockWritesTest, AStopAskedForInsideABlockIsTakenAfterIt) {
  const TimerImage image = Patterned();
  const TimerImage before = timer_.eeprom();
  RecordingObserver observer;
  observer.stop = [&] {
    return observer.positions.size() >= 2 ? StopRequest::AfterBlock : StopRequest::None;
  };
  BlockWrites writes;
  const TransferResult result = exchange([&](SerialPort& port) {
    writes = WriteBlocks(port, image, {{10, 4}, {200, 2}}, observer);
    return writes.result;
  });
  EXPECT_EQ(result, TransferResult::Done);
  EXPECT_TRUE(writes.stopped);
  EXPECT_EQ(writes.bytesWritten, 4);
  ASSERT_TRUE(timer_.waitUntilIdle(Bound));
  for (std::size_t i = 10; i < 14; ++i) {
    EXPECT_EQ(timer_.eeprom().byte(i), image.byte(i)) << i;
  }
  EXPECT_EQ(timer_.eeprom().byte(200), before.byte(200));
  TimerImage readBack;
  EXPECT_EQ(exchange([&](SerialPort& port) { return ReadBlock(port, readBack, WholeImage); }),
            TransferResult::Done);
  EXPECT_EQ(readBack.bytes()[12], image.bytes()[12]);
}

}  // namespace
}  // namespace vantrel
