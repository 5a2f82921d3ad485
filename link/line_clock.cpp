// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/line_clock.h"

#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

namespace vantrel {

namespace {

LineClock::Source& replacement() {
  static LineClock::Source source;
  return source;
}

}  // namespace

LineClock::Duration LineClock::now() {
  const Source& source = replacement();
  return source ? source() : system();
}

// The tick count takes in the time asleep; the boot-time clock likewise, where
// there is one.
LineClock::Duration LineClock::system() {
#ifdef _WIN32
  return std::chrono::milliseconds(GetTickCount64());
#else
#ifdef CLOCK_BOOTTIME
  constexpr clockid_t Id = CLOCK_BOOTTIME;
#else
  constexpr clockid_t Id = CLOCK_MONOTONIC;
#endif
  timespec reading{};
  ::clock_gettime(Id, &reading);
  return std::chrono::seconds(reading.tv_sec) + std::chrono::nanoseconds(reading.tv_nsec);
#endif
}

void LineClock::replace(Source source) {
  replacement() = std::move(source);
}

}  // namespace vantrel
