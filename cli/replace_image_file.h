// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "config/file_outcome.h"
#include "config/timer_image.h"

namespace vantrel {

// Makes the file hold exactly the 384 image bytes, creating it or replacing
// what was there. The bytes go to a new file beside it first, which then
// takes its name: a failure on the way leaves the old file as it was.
FileOutcome ReplaceImageFile(const TimerImage& image, const std::filesystem::path& path);

}  // namespace vantrel
