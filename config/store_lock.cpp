// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/store_lock.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "config/printable_text.h"

namespace vantrel {

namespace {

// Outside the class, so that the text is gathered under the layer's own
// context, where the windows look its translation up.
MessageText LockedByAnother(const std::filesystem::path& file, std::chrono::milliseconds bound) {
  const auto seconds = std::chrono::duration_cast<std::chrono::duration<double>>(bound).count();
  char waited[32];
  std::snprintf(waited, sizeof(waited), "%g", seconds);
  return MessageText(
      VANTREL_TEXT("another program is saving there and has kept %1 locked for %2 s"),
      {PrintablePath(file), waited});
}

}  // namespace

// A save takes a few milliseconds: the first looks come soon, and the
// later ones no faster than a person would notice.
StoreLock::StoreLock(const std::filesystem::path& file, std::chrono::milliseconds bound) {
  if (!open(file)) {
    return;
  }
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + bound;
  std::chrono::milliseconds pause(1);
  for (;;) {
    const Attempt attempt = tryLock(file);
    if (attempt != Attempt::Busy) {
      held_ = attempt == Attempt::Locked;
      return;
    }
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      break;
    }
    std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
  reason_ = LockedByAnother(file, bound);
}

}  // namespace vantrel
