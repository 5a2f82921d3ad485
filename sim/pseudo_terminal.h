// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "sim/timer_line.h"

namespace vantrel {

// The timer's end of a fresh pseudo-terminal. The program under test opens
// the slave device as its serial port, once per exchange; this side keeps a
// slave descriptor of its own open, so that the program's many closes never
// hang the line up and the line settings survive between opens.
class PseudoTerminal : public TimerLine {
 public:
  PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  ~PseudoTerminal() override;

  bool isOpen() const;

  // What readByte() has taken from the program so far, and whether another
  // byte is waiting, seen at one moment.
  struct Intake {
    std::uint64_t taken = 0;
    bool waiting = false;
  };
  Intake intake() const;
  const std::string& failure() const { return failure_; }
  const std::string& slavePath() const { return slavePath_; }

  // One byte from the program, waiting until the deadline (none: for ever).
  // Nothing when the time is up, the line is closed or the wait interrupted.
  std::optional<std::uint8_t> readByte(std::optional<Clock::time_point> deadline) override;
  // False when the byte could not be put on the line. Any thread may call it.
  bool writeByte(std::uint8_t byte) override;
  // Waits for the time given; false when interrupted first.
  bool pause(Clock::duration duration) override;

  // Ends every wait, now and from now on. Any thread may call it.
  void interrupt();
  bool interrupted() const override;

  // The line goes away: the program's reads and writes on the slave fail.
  // Only the thread that reads may call it.
  void hangUp() override;
  // Stops the terminal's output, as a Ctrl+S would, on the slave kept here:
  // the flow is the terminal's, so the program's writes wait too.
  bool holdProgramOutput(bool held) override;

 private:
  bool waitForWake(Clock::time_point until);
  int take(std::uint8_t& byte);

  int master_ = -1;
  int keptSlave_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  std::string slavePath_;
  std::string failure_;
  std::uint64_t taken_ = 0;
  mutable std::mutex writeMutex_;
  // Held while a byte leaves the terminal, so that intake() never sees it
  // gone and not yet counted.
  mutable std::mutex takeMutex_;
};

}  // namespace vantrel
