// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>

#include "link/line_clock.h"

namespace vantrel {

// The line clock of a program that is held up on request: it reads the
// system's clock plus every hold-up so far, so that a test stands for a
// program stopped between two bytes without waiting that long.
class HeldUpClock {
 public:
  HeldUpClock() {
    LineClock::replace(
        [this] { return LineClock::system() + LineClock::Duration(heldUp_.load()); });
  }
  HeldUpClock(const HeldUpClock&) = delete;
  HeldUpClock& operator=(const HeldUpClock&) = delete;
  ~HeldUpClock() { LineClock::replace({}); }

  void holdUp(std::chrono::milliseconds duration) {
    heldUp_ += std::chrono::duration_cast<LineClock::Duration>(duration).count();
  }

 private:
  std::atomic<LineClock::Duration::rep> heldUp_{0};
};

}  // namespace vantrel
