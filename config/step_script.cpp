// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/step_script.h"

#include <cassert>

namespace vantrel {

StepScript StepScript::fromRecord(const DataSetRecord& record) {
  StepScript script;
  for (int step = 1; step <= StepCount; ++step) {
    for (const StepColumn column :
         {StepColumn::Stabilizer, StepColumn::Wing, StepColumn::Rudder, StepColumn::Delay}) {
      script.setValue(step, column, record.stepValue(step, column));
    }
  }
  return script;
}

std::uint8_t StepScript::value(int step, StepColumn column) const {
  return values_[index(step, column)];
}

void StepScript::setValue(int step, StepColumn column, std::uint8_t value) {
  values_[index(step, column)] = value;
}

// A whole number of ticks over 50 has at most two decimals, so the quotient
// rounded once to single precision is exactly what reading the delay's
// "%5.2f" text as a float gives.
float StepScript::delaySeconds(int step) const {
  return static_cast<float>(value(step, StepColumn::Delay)) / static_cast<float>(TicksPerSecond);
}

float StepScript::startTime(int step) const {
  return step <= 1 ? 0.0f : endTime(step - 1);
}

// Summed from step 1 every time, in the column's order, so the rounding of
// each addition is the column's too.
float StepScript::endTime(int step) const {
  float sum = 0.0f;
  for (int each = 1; each <= step; ++each) {
    sum += delaySeconds(each);
  }
  return sum;
}

int StepScript::lastStep() const {
  int step = StepCount;
  while (step > 1 && value(step, StepColumn::Delay) == 0) {
    --step;
  }
  return step;
}

int StepScript::lastFilledStep() const {
  int step = StepCount;
  while (step > 1 && value(step, StepColumn::Stabilizer) == 0 &&
         value(step, StepColumn::Wing) == 0 && value(step, StepColumn::Rudder) == 0 &&
         value(step, StepColumn::Delay) == 0) {
    --step;
  }
  return step;
}

std::size_t StepScript::index(int step, StepColumn column) {
  assert(step >= 1 && step <= StepCount);
  return static_cast<std::size_t>(column) * StepCount + static_cast<std::size_t>(step - 1);
}

}  // namespace vantrel
