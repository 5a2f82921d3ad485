#pragma once

#include <filesystem>
#include <fstream>

#include "config/file_outcome.h"
#include "config/timer_image.h"

namespace vantrel {

// An existing configuration file opened for writing without emptying it. The
// save routine opens first and writes later, with the image transfer from the
// controls in between, so the two steps are separate here.
class ImageFileWriter {
 public:
  // Opens an existing file; a missing file, a directory, a read-only file or
  // a bad path gives NotOpened, and nothing is created.
  FileOutcome open(const std::filesystem::path& path);

  // Writes the 384 image bytes at file offset 0 and closes the file; the
  // bytes past 384 of a longer file stay as they were.
  FileOutcome write(const TimerImage& image);

  bool isOpen() const { return file_.is_open(); }

 private:
  std::fstream file_;
};

}  // namespace vantrel
