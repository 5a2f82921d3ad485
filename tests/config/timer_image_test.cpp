// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/timer_image.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantrel;

TEST(TimerImage, ConstructionStateThenLimitDefaultsByteForByte) {
  TimerImage image;
  image.applyLimitDefaults();
  const auto bytes = image.bytes();
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    if (i < 368) {
      ASSERT_EQ(bytes[i], 0) << "offset " << i;
    }
  }
  // Low byte first, 0x0A 0x03 is the word 0x030A, or 778, at the offset where the fourth data set
  // ends.
  EXPECT_EQ(bytes[368], 0x0A);
  EXPECT_EQ(bytes[369], 0x03);
  EXPECT_EQ(bytes[370], 0);
  EXPECT_EQ(bytes[371], 0);
  // Four bytes for each of three servos: the lower limit 0x0AF0 = 2800, then the span 0x1900 =
  // 6400, which puts the upper limit at 9200. The twelve bytes from 372 end the image at 384.
  const std::uint8_t limits[] = {0xF0, 0x0A, 0x00, 0x19, 0xF0, 0x0A,
                                 0x00, 0x19, 0xF0, 0x0A, 0x00, 0x19};
  EXPECT_TRUE(std::equal(std::begin(limits), std::end(limits), bytes.begin() + 372));
  EXPECT_EQ(image.word(TimerImage::lowerPulseLimitOffset(Servo::Rudder)), 2800);
  EXPECT_EQ(image.word(TimerImage::pulseSpanOffset(Servo::Wing)), 6400);
}

TEST(TimerImage, DataSetsAreContiguousAndEndAtTheVoltages) {
  // Each set takes 90 bytes, so set n starts at 8 + 90 * (n - 1).
  EXPECT_EQ(TimerImage::dataSetOffset(1), 8u);
  EXPECT_EQ(TimerImage::dataSetOffset(2), 98u);
  EXPECT_EQ(TimerImage::dataSetOffset(3), 188u);
  EXPECT_EQ(TimerImage::dataSetOffset(4), 278u);
  EXPECT_EQ(TimerImage::dataSetOffset(4) + DataSetRecord::Size, ImageOffset::minFlyVoltage);
}

TEST(TimerImage, WritingAWholeRecordTouchesNothingOutsideIt) {
  for (int n = 1; n <= TimerImage::DataSetCount; ++n) {
    TimerImage image;
    image.applyLimitDefaults();
    const TimerImage before = image;
    auto record = image.dataSet(n);
    // The record is a view, so filling it changes the image itself. No byte of the image holds
    // 0xA5 beforehand, so a stray write would show.
    std::fill(record.bytes().begin(), record.bytes().end(), 0xA5);

    const std::size_t begin = TimerImage::dataSetOffset(n);
    for (std::size_t i = 0; i < TimerImage::Size; ++i) {
      const bool inside = i >= begin && i < begin + DataSetRecord::Size;
      ASSERT_EQ(image.byte(i), inside ? 0xA5 : before.byte(i)) << "set " << n << " offset " << i;
    }
  }
}

TEST(TimerImage, SixteenBitFieldsAreLittleEndian) {
  TimerImage image;
  image.setWord(ImageOffset::powerOffTimeout, 0x0102);
  EXPECT_EQ(image.byte(6), 0x02);
  EXPECT_EQ(image.byte(7), 0x01);
  EXPECT_EQ(image.word(ImageOffset::powerOffTimeout), 0x0102);
  // Comparing addresses, not contents, shows that the block is a view into the image and not a
  // copy.
  EXPECT_EQ(image.limitsBlock().data(), image.bytes().data() + 372);
}
