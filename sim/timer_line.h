// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace vantrel {

// The timer's end of the line, as the simulated timer speaks on it: a
// pseudo-terminal for the program, or any byte stream a test feeds in.
class TimerLine {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~TimerLine() = default;

  // One byte from the program, waiting until the deadline (none: for ever).
  // Nothing when the time is up, the line is closed or the wait interrupted.
  virtual std::optional<std::uint8_t> readByte(std::optional<Clock::time_point> deadline) = 0;
  // False when the byte could not be put on the line.
  virtual bool writeByte(std::uint8_t byte) = 0;
  // Waits for the time given; false when interrupted first.
  virtual bool pause(Clock::duration duration) = 0;
  virtual bool interrupted() const = 0;
  // The line goes away: the program's reads and writes fail.
  virtual void hangUp() = 0;
  // While held, the line takes no byte from the program: its writes wait, as
  // on an output queue that is full. False when the line cannot do that.
  virtual bool holdProgramOutput(bool held) = 0;
};

}  // namespace vantrel
