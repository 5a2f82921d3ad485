// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "config/data_set_record.h"

namespace vantrel {

// The hook-release script of one data set as the timer walks it: step n
// holds its three positions from the end of step n - 1 until its own delay
// has run out. The running times are summed in single precision over the
// delays in seconds, as the page's "whole" column has always shown them, so
// that a time drawn and a time written never differ in the last digit.
class StepScript {
 public:
  static constexpr int StepCount = DataSetRecord::StepCount;
  static constexpr int TicksPerSecond = 50;  // a step delay counts 20 ms

  // Sixteen steps with every position and delay 0.
  StepScript() = default;
  static StepScript fromRecord(const DataSetRecord& record);

  // step = 1..16; the delay column holds 20 ms ticks.
  std::uint8_t value(int step, StepColumn column) const;
  void setValue(int step, StepColumn column, std::uint8_t value);

  float delaySeconds(int step) const;
  // From the start of step 1 to the start and to the end of `step`.
  float startTime(int step) const;
  float endTime(int step) const;
  // The script ends with the last step whose delay is not 0; step 1 is
  // always part of it, even when nothing has a delay.
  int lastStep() const;
  // The last step that holds anything, a position or a delay other than 0:
  // the steps the timer may still walk after the script's time has run out.
  // Never before lastStep().
  int lastFilledStep() const;
  float length() const { return endTime(lastStep()); }

  bool operator==(const StepScript&) const = default;

 private:
  static std::size_t index(int step, StepColumn column);

  std::array<std::uint8_t, StepCount * 4> values_{};
};

}  // namespace vantrel
