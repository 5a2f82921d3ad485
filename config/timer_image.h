// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "config/data_set_record.h"

namespace vantrel {

// Byte offsets of the fields of the timer image outside the data set records.
namespace ImageOffset {
// The global settings block: bytes 0..7 and the two voltages at 368..371.
inline constexpr std::size_t soundFlag = 0;
inline constexpr std::size_t ledFlag = 1;
inline constexpr std::size_t rdtFlag = 2;
inline constexpr std::size_t towErrorTimeout = 3;
inline constexpr std::size_t accelerateErrorTimeout = 4;
inline constexpr std::size_t goToTarget = 5;
inline constexpr std::size_t powerOffTimeout = 6;  // 16 bit
inline constexpr std::size_t firstDataSet = 8;
inline constexpr std::size_t minFlyVoltage = 368;  // 16-bit voltage code
inline constexpr std::size_t alarmVoltage = 370;   // 16-bit voltage code
// Three pairs (lower pulse limit, pulse span), stabilizer, wing, rudder.
inline constexpr std::size_t limitsBlock = 372;
inline constexpr std::size_t limitsBlockLength = 12;
}  // namespace ImageOffset

// The go-to byte that stands for "nothing selected".
inline constexpr std::uint8_t GoToNothingSelected = 255;

// The timer's whole configuration, 384 bytes, laid out as the timer keeps it.
class TimerImage {
 public:
  static constexpr std::size_t Size = 384;
  static constexpr int DataSetCount = 4;
  static constexpr std::uint16_t InitialMinFlyVoltageCode = 778;
  static constexpr std::uint16_t DefaultLowerPulseLimit = 2800;
  static constexpr std::uint16_t DefaultPulseSpan = 6400;

  // The construction state: all zero but the minimum fly voltage.
  TimerImage();

  // Sets every servo's limits to the defaults (0.70 ms .. 2.30 ms).
  void applyLimitDefaults();
  // A new configuration: the construction state with the default limits.
  static TimerImage withLimitDefaults();

  static std::size_t dataSetOffset(int n);  // n = 1..4
  static std::size_t lowerPulseLimitOffset(Servo servo);
  static std::size_t pulseSpanOffset(Servo servo);

  DataSetRecord dataSet(int n);  // n = 1..4

  std::uint8_t byte(std::size_t offset) const { return bytes_[offset]; }
  void setByte(std::size_t offset, std::uint8_t value) { bytes_[offset] = value; }
  std::uint16_t word(std::size_t offset) const;
  void setWord(std::size_t offset, std::uint16_t value);

  std::span<std::uint8_t, Size> bytes() { return bytes_; }
  std::span<const std::uint8_t, Size> bytes() const { return bytes_; }
  std::span<std::uint8_t, ImageOffset::limitsBlockLength> limitsBlock();

  bool operator==(const TimerImage&) const = default;

 private:
  std::array<std::uint8_t, Size> bytes_{};
};

}  // namespace vantrel
