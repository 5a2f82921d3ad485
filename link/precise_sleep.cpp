// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/precise_sleep.h"

#include <thread>

namespace vantrel {

namespace {

// About what the system's sleep may overshoot on a quiet machine.
constexpr auto AwakeStretch = std::chrono::microseconds(300);

}  // namespace

// The last stretch does not yield: on a busy machine a yield hands the
// processor to another program for a whole time slice.
void SleepPreciselyUntil(std::chrono::steady_clock::time_point deadline) {
  std::this_thread::sleep_until(deadline - AwakeStretch);
  while (std::chrono::steady_clock::now() < deadline) {
  }
}

}  // namespace vantrel
