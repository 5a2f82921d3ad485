// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "config/timer_image.h"

namespace vantrel {

// Every field of the image, one "name = value unit" line each, in the units
// the windows show, so that two listings can be compared with diff.
void WriteImageListing(std::ostream& out, const TimerImage& image);

}  // namespace vantrel
