// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/image_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>

#include "config/write_file_atomically.h"

namespace vantrel {

FileOutcome ReadImageFile(TimerImage& image, const std::filesystem::path& path) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) {
    return {FileStatus::NotOpened, SystemWords(EISDIR)};
  }
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) {
    return {FileStatus::NotOpened, SystemWords(errno)};
  }
  std::array<char, TimerImage::Size> buffer{};
  file.read(buffer.data(), buffer.size());
  if (file.bad() || (file.fail() && !file.eof())) {
    return {FileStatus::Failed, SystemWords(errno)};
  }
  const auto count = static_cast<std::size_t>(file.gcount());
  std::copy_n(buffer.begin(), count, reinterpret_cast<char*>(image.bytes().data()));
  const bool moreFollow =
      count == buffer.size() && file.peek() != std::ifstream::traits_type::eof();
  return {FileStatus::Done, {}, count, moreFollow};
}

FileOutcome CreateImageFile(const std::filesystem::path& path) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) {
    return {FileStatus::NotOpened, SystemWords(EISDIR)};
  }
  errno = 0;
  std::ofstream file(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!file.is_open()) {
    return {FileStatus::NotOpened, SystemWords(errno)};
  }
  file.close();
  if (file.fail()) {
    return {FileStatus::Failed, SystemWords(errno)};
  }
  return {};
}

FileOutcome WriteImageFile(const TimerImage& image, const std::filesystem::path& path) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) {
    return {FileStatus::NotOpened, {}};
  }
  return WriteFileAtomically(path, image.bytes(), FileTail::Keep);
}

}  // namespace vantrel
