// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vantrel {

// The three servos, in the order every per-servo field and the limits block use.
enum class Servo { Stabilizer = 0, Wing = 1, Rudder = 2 };
inline constexpr int ServoCount = 3;

// The columns of one step of the step script.
enum class StepColumn { Stabilizer = 0, Wing = 1, Rudder = 2, Delay = 3 };

// Byte offsets of the fields inside a data set record. The per-servo fields
// hold three bytes (stabilizer, wing, rudder); the step fields hold sixteen
// bytes, one per step, because the timer keeps the script column by column.
namespace DataSetOffset {
inline constexpr std::size_t delayedPosition = 0;
inline constexpr std::size_t towDelay = 3;
inline constexpr std::size_t towPosition = 6;
inline constexpr std::size_t circlePosition = 9;
inline constexpr std::size_t acceleratePosition = 12;
inline constexpr std::size_t dethermPosition = 15;
inline constexpr std::size_t stepStabilizer = 18;
inline constexpr std::size_t stepWing = 34;
inline constexpr std::size_t stepRudder = 50;
inline constexpr std::size_t stepDelay = 66;
inline constexpr std::size_t dethermalizeDelay = 82;
}  // namespace DataSetOffset

// A writable view of one 90-byte data set record inside the timer image. It
// owns nothing: the image it points into must outlive it.
class DataSetRecord {
 public:
  static constexpr std::size_t Size = 90;
  static constexpr int StepCount = 16;
  static constexpr int DethermalizeDelayCount = 4;

  explicit DataSetRecord(std::span<std::uint8_t, Size> bytes) : bytes_(bytes) {}

  // Offset of a per-servo field (one of the first six DataSetOffset values).
  static std::size_t servoOffset(std::size_t field, Servo servo);
  // Offset of step `step` (1..16) in the given column.
  static std::size_t stepOffset(int step, StepColumn column);
  // Offset of the low byte of dethermalize delay `index` (0..3).
  static std::size_t dethermalizeDelayOffset(int index);

  std::uint8_t servoValue(std::size_t field, Servo servo) const;
  void setServoValue(std::size_t field, Servo servo, std::uint8_t value);

  std::uint8_t stepValue(int step, StepColumn column) const;
  void setStepValue(int step, StepColumn column, std::uint8_t value);

  std::uint16_t dethermalizeDelay(int index) const;
  void setDethermalizeDelay(int index, std::uint16_t seconds);

  std::uint8_t byte(std::size_t offset) const { return bytes_[offset]; }
  void setByte(std::size_t offset, std::uint8_t value) { bytes_[offset] = value; }

  std::span<std::uint8_t, Size> bytes() const { return bytes_; }

 private:
  std::span<std::uint8_t, Size> bytes_;
};

}  // namespace vantrel
