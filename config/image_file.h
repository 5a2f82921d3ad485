// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "config/file_outcome.h"
#include "config/timer_image.h"

namespace vantrel {

// A configuration file is the timer image byte for byte, with no header.

// Reads up to 384 bytes into the image from offset 0; a shorter file leaves
// the image bytes past its end alone, and says so in `bytesRead`; a longer
// one says so in `moreFollow`. These tell what the file held when it was
// read, which its size looked up before or after need not. A failed read
// leaves the image exactly as it was.
FileOutcome ReadImageFile(TimerImage& image, const std::filesystem::path& path);

// Creates the file empty, emptying an existing one, and closes it again.
FileOutcome CreateImageFile(const std::filesystem::path& path);

// Writes the image over the first 384 bytes of an existing file, keeping the
// bytes past them, and never creates a file. The write is atomic: a failure
// leaves the old file as it was.
FileOutcome WriteImageFile(const TimerImage& image, const std::filesystem::path& path);

}  // namespace vantrel
