// SPDX-License-Identifier: GPL-3.0-or-later
// A configuration file of any bytes, loaded as the windows and the
// command-line tool load it: its first 384 bytes over the image, the rest of
// the image as it was.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/image_file.h"

using namespace vantrel;

namespace {

const std::filesystem::path& ScratchFile() {
  static const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                            ("vantrel-fuzz-" + std::to_string(::getpid()) + ".vtl");
  return path;
}

void RemoveScratchFile() {
  std::error_code ignored;
  std::filesystem::remove(ScratchFile(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  [[maybe_unused]] static const int removeAtExit = std::atexit(RemoveScratchFile);
  std::ofstream(ScratchFile(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  TimerImage before;
  before.applyLimitDefaults();
  TimerImage image = before;
  if (!ReadImageFile(image, ScratchFile()).done()) {
    std::abort();
  }
  const std::size_t loaded = std::min(size, TimerImage::Size);
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    if (image.byte(i) != (i < loaded ? data[i] : before.byte(i))) {
      std::abort();
    }
  }
  return 0;
}
