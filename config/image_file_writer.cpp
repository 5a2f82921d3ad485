/*
 * Writes the image over the start of an existing file in two calls that share one stream. open()
 * takes the file and holds it; write() needs that open stream and closes it whether or not the
 * bytes went out, so each write needs its own open() first.
 */
#include "config/image_file_writer.h"

#include <cerrno>

namespace vantrel {

FileOutcome ImageFileWriter::open(const std::filesystem::path& path) {
  std::error_code ignored;
  if (file_.is_open() || std::filesystem::is_directory(path, ignored)) {
    return {FileStatus::NotOpened, {}};
  }
  errno = 0;
  // Asking for in together with out makes a missing file fail and keeps the existing contents; out
  // alone would empty the file.
  file_.open(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!file_.is_open()) {
    return {FileStatus::NotOpened, SystemReason(errno)};
  }
  return {};
}

FileOutcome ImageFileWriter::write(const TimerImage& image) {
  if (!file_.is_open()) {
    return {FileStatus::NotOpened, {}};
  }
  const auto bytes = image.bytes();
  errno = 0;
  file_.seekp(0);
  file_.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  file_.flush();
  const bool written = file_.good();
  // Saved before close(), which may change errno.
  const int writeError = errno;
  file_.close();
  if (!written || file_.fail()) {
    return {FileStatus::Failed, SystemReason(written ? errno : writeError)};
  }
  return {};
}

}  // namespace vantrel
