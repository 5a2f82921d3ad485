// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

namespace vantrel {

// The time that passes for the timer while it waits for our next byte. It
// goes on while this computer sleeps, as the timer's own clock does, which
// the clock the line's waits are measured on need not. A test may put a
// clock of its own in its place, to stand for a program held up between two
// bytes without being held up that long.
class LineClock {
 public:
  using Duration = std::chrono::nanoseconds;
  using Source = std::function<Duration()>;

  // Time since a fixed moment of this computer's run.
  static Duration now();
  // The system's own reading, whatever has been put in its place.
  static Duration system();
  // Puts `source` in the system's place; an empty one gives it back.
  static void replace(Source source);
};

}  // namespace vantrel
