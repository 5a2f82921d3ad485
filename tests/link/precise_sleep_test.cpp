// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/precise_sleep.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

// The pause after a written byte is what the timer needs to store it: a
// wake-up before the deadline would cut it short.
TEST(PreciseSleepTest, NeverReturnsBeforeTheDeadline) {
  using Clock = std::chrono::steady_clock;
  for (const auto wait : {std::chrono::microseconds(0), std::chrono::microseconds(50),
                          std::chrono::microseconds(400), std::chrono::microseconds(2500)}) {
    for (int round = 0; round < 20; ++round) {
      const auto deadline = Clock::now() + wait;
      SleepPreciselyUntil(deadline);
      ASSERT_GE(Clock::now(), deadline) << wait.count() << " us";
    }
  }
}

// A deadline already past is no wait: a negative remainder must not turn
// into a huge one, which would hang this test.
TEST(PreciseSleepTest, ADeadlineAlreadyPastReturns) {
  SleepPreciselyUntil(std::chrono::steady_clock::now() - std::chrono::milliseconds(5));
}

}  // namespace
