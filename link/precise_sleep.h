// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace vantrel {

// Returns at the deadline or just after it, never before. The system's
// sleep alone wakes a fraction of a millisecond late, which adds up over the
// 384 pauses of a whole-image write; the last stretch is waited out awake.
void SleepPreciselyUntil(std::chrono::steady_clock::time_point deadline);

}  // namespace vantrel
