// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/data_set_record.h"

#include <cassert>

#include "config/little_endian.h"

namespace vantrel {

// Turns field, servo, step and delay numbers into byte offsets within one record, and reads or
// writes the image through the view at those offsets. Getters and setters share the offset
// functions, so the layout is settled in one place. The ranges are preconditions checked by
// assert, which a build with NDEBUG leaves out.
std::size_t DataSetRecord::servoOffset(std::size_t field, Servo servo) {
  // Per-servo fields start at multiples of three up to 15, so an offset inside a field, such as 7,
  // fails here.
  assert(field <= DataSetOffset::dethermPosition && field % ServoCount == 0);
  return field + static_cast<std::size_t>(servo);
}

std::size_t DataSetRecord::stepOffset(int step, StepColumn column) {
  assert(step >= 1 && step <= StepCount);
  // Steps count from 1 and a column is sixteen bytes long: step 3 of Rudder is 18 + 2 * 16 + 2 =
  // 52.
  return DataSetOffset::stepStabilizer + static_cast<std::size_t>(column) * StepCount +
         static_cast<std::size_t>(step - 1);
}

std::size_t DataSetRecord::dethermalizeDelayOffset(int index) {
  assert(index >= 0 && index < DethermalizeDelayCount);
  // Each delay takes two bytes: index 3 gives 82 + 6 = 88, and its high byte at 89 is the last of
  // the record.
  return DataSetOffset::dethermalizeDelay + 2 * static_cast<std::size_t>(index);
}

std::uint8_t DataSetRecord::servoValue(std::size_t field, Servo servo) const {
  return bytes_[servoOffset(field, servo)];
}

void DataSetRecord::setServoValue(std::size_t field, Servo servo, std::uint8_t value) {
  bytes_[servoOffset(field, servo)] = value;
}

std::uint8_t DataSetRecord::stepValue(int step, StepColumn column) const {
  return bytes_[stepOffset(step, column)];
}

void DataSetRecord::setStepValue(int step, StepColumn column, std::uint8_t value) {
  bytes_[stepOffset(step, column)] = value;
}

std::uint16_t DataSetRecord::dethermalizeDelay(int index) const {
  return readLittleEndian16(bytes_, dethermalizeDelayOffset(index));
}

void DataSetRecord::setDethermalizeDelay(int index, std::uint16_t seconds) {
  writeLittleEndian16(bytes_, dethermalizeDelayOffset(index), seconds);
}

}  // namespace vantrel
