// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/file_size_signal.h"

#ifndef _WIN32
#include <csignal>
#endif

namespace vantrel {

// Windows has no such signal: a write there past what a disk or a quota
// allows fails with the reason already.
void LetWritesPastTheSizeLimitFail() {
#ifndef _WIN32
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace vantrel
