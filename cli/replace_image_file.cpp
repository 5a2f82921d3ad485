// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/replace_image_file.h"

#include "config/write_file_atomically.h"

namespace vantrel {

// Passes FileTail::Drop so that a longer old file keeps none of its extra bytes.
FileOutcome ReplaceImageFile(const TimerImage& image, const std::filesystem::path& path) {
  return WriteFileAtomically(path, image.bytes(), FileTail::Drop);
}

}  // namespace vantrel
