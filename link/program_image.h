// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include "config/timer_image.h"
#include "link/serial_port.h"
#include "link/transfer_observer.h"
#include "link/transfer_outcome.h"

namespace vantrel {

// What programming the image takes in besides the image.
struct ProgramSteps {
  // Every byte, not only those that differ from the timer's.
  bool full = false;
  // Read the timer back afterwards and compare.
  bool verify = true;
  // Keeps the timer's image before anything is written, and says why it
  // could not; false writes nothing. Without it there is no backup, and a
  // full programming does not read the timer first.
  std::function<bool(const TimerImage& held)> keepBackup;
  // Given what the timer holds, the image to write instead of the one
  // wanted, or none to write nothing; asked only when the two differ.
  std::function<std::optional<TimerImage>(const TimerImage& held)> choose;
};

struct ProgramOutcome {
  TransferOutcome outcome;
  std::optional<TimerImage> held;  // the timer's image before the writes
  TimerImage chosen;               // what was to be written
  std::optional<TimerImage> readBack;
  int blocks = 0;
};

// "Program!" on an open port: the timer's own image comes first: it is kept
// as a backup, and it tells which bytes need writing at all. Only those
// are written, joined into blocks, and then the whole image is read back
// and compared, since nothing on the line checks the bytes. A stop is
// taken before each phase, and inside one as the observer asks.
ProgramOutcome ProgramImage(SerialPort& port, const TimerImage& wanted, const ProgramSteps& steps,
                            TransferObserver& observer);

}  // namespace vantrel
