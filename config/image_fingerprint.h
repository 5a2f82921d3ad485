// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "config/timer_image.h"

namespace vantrel {

// The first 12 hexadecimal digits of the SHA-256 of the image's 384 bytes:
// short enough to read off a sheet of paper, long enough to match it to the
// one file it was made from.
std::string ImageFingerprint(const TimerImage& image);

}  // namespace vantrel
