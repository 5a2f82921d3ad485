// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

#include "sim/timer_line.h"

namespace vantrel {

// A line on which the program's side is a fixed run of bytes, all there at
// once: every wait is over at once, and the line ends with the last byte.
// What the timer sends is only counted, up to what a terminal holds for a
// program that does not read; after that the timer's writes fail.
class ByteStreamLine : public TimerLine {
 public:
  static constexpr std::size_t Capacity = 4096;

  explicit ByteStreamLine(std::span<const std::uint8_t> fromProgram) : fromProgram_(fromProgram) {}

  std::optional<std::uint8_t> readByte(std::optional<Clock::time_point> deadline) override;
  bool writeByte(std::uint8_t byte) override;
  bool pause(Clock::duration duration) override;
  bool interrupted() const override { return false; }
  void hangUp() override { hungUp_ = true; }
  // The program's bytes are all there already.
  bool holdProgramOutput(bool) override { return false; }

  std::size_t bytesTaken() const { return taken_; }
  std::size_t bytesSent() const { return sent_; }

 private:
  std::span<const std::uint8_t> fromProgram_;
  std::size_t taken_ = 0;
  std::size_t sent_ = 0;
  bool hungUp_ = false;
};

}  // namespace vantrel
