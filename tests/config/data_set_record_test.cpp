// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/data_set_record.h"

#include <gtest/gtest.h>

#include <array>

using namespace vantrel;

namespace {

// Checks where a data set record puts its values by writing through its setters and then looking
// at the raw bytes. The record works on the fixture's own array, so a write through one is seen in
// the other. The array is declared ahead of the record because members are built in that order.
struct RecordFixture : ::testing::Test {
  std::array<std::uint8_t, DataSetRecord::Size> bytes{};
  DataSetRecord record{bytes};
};

}  // namespace

TEST_F(RecordFixture, PerServoFieldsFollowTheRecordOrder) {
  struct Case {
    std::size_t field;
    Servo servo;
    std::size_t offset;
  };
  const Case cases[] = {
      {DataSetOffset::delayedPosition, Servo::Stabilizer, 0},
      {DataSetOffset::towDelay, Servo::Rudder, 5},
      {DataSetOffset::towPosition, Servo::Wing, 7},
      {DataSetOffset::circlePosition, Servo::Stabilizer, 9},
      {DataSetOffset::acceleratePosition, Servo::Rudder, 14},
      {DataSetOffset::dethermPosition, Servo::Rudder, 17},
  };
  for (const Case& c : cases) {
    // Zeroed for each case, so the 200 found comes from this call and not an earlier one.
    bytes.fill(0);
    record.setServoValue(c.field, c.servo, 200);
    EXPECT_EQ(bytes[c.offset], 200) << "field " << c.field;
    EXPECT_EQ(record.servoValue(c.field, c.servo), 200);
  }
}

TEST_F(RecordFixture, StepScriptIsStoredColumnByColumn) {
  // Each column holds 16 steps, counted from 1: delays start at 66, so step 7 is at 66 + 6 = 72.
  EXPECT_EQ(DataSetRecord::stepOffset(1, StepColumn::Stabilizer), 18u);
  EXPECT_EQ(DataSetRecord::stepOffset(1, StepColumn::Wing), 34u);
  EXPECT_EQ(DataSetRecord::stepOffset(1, StepColumn::Rudder), 50u);
  EXPECT_EQ(DataSetRecord::stepOffset(1, StepColumn::Delay), 66u);
  EXPECT_EQ(DataSetRecord::stepOffset(16, StepColumn::Stabilizer), 33u);
  EXPECT_EQ(DataSetRecord::stepOffset(16, StepColumn::Wing), 49u);
  EXPECT_EQ(DataSetRecord::stepOffset(16, StepColumn::Rudder), 65u);
  EXPECT_EQ(DataSetRecord::stepOffset(16, StepColumn::Delay), 81u);

  record.setStepValue(7, StepColumn::Delay, 255);
  EXPECT_EQ(bytes[65 + 7], 255);
  EXPECT_EQ(record.stepValue(7, StepColumn::Delay), 255);
}

TEST_F(RecordFixture, DethermalizeDelaysAreLowByteFirst) {
  // 1200 is 0x04B0, so B0 comes first. Delays take two bytes each: index 3 starts at 82 + 2 * 3 =
  // 88.
  record.setDethermalizeDelay(0, 1200);
  EXPECT_EQ(bytes[82], 0xB0);
  EXPECT_EQ(bytes[83], 0x04);
  record.setDethermalizeDelay(3, 65535);
  EXPECT_EQ(bytes[88], 0xFF);
  EXPECT_EQ(bytes[89], 0xFF);
  EXPECT_EQ(record.dethermalizeDelay(0), 1200);
  EXPECT_EQ(record.dethermalizeDelay(3), 65535);
  EXPECT_EQ(DataSetRecord::dethermalizeDelayOffset(3) + 2, DataSetRecord::Size);
}
