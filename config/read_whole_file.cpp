// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/read_whole_file.h"

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

#include "config/plain_file.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

const std::string Largest = std::to_string(LargestConfigurationFile);

FileOutcome TooLarge(std::uintmax_t size) {
  return {FileStatus::Failed,
          MessageText::Counted(
              VANTREL_COUNTED_TEXT("it holds %1 bytes; a configuration file holds at most %2"),
              PluralCount(size), {std::to_string(size), Largest})};
}

// The size it was found at has changed since: it grew past the most.
FileOutcome GrewTooLarge() {
  return {FileStatus::Failed,
          MessageText::Counted(VANTREL_COUNTED_TEXT("it holds more than %1 bytes; a configuration "
                                                    "file holds at most %2"),
                               PluralCount(LargestConfigurationFile), {Largest, Largest})};
}

}  // namespace

FileOutcome ReadWholeFile(const fs::path& path, std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) {
    return {FileStatus::NotOpened, error ? SystemWords(error) : SystemWords(ENOENT)};
  }
  if (MessageText notPlain = NotAPlainFile(status); !notPlain.empty()) {
    return {FileStatus::NotOpened, notPlain};
  }
  const std::uintmax_t size = fs::file_size(path, error);
  if (!error && size > LargestConfigurationFile) {
    return TooLarge(size);
  }
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) {
    return {FileStatus::NotOpened, SystemWords(errno)};
  }
  // One byte more than may be there tells a file that grew since its size
  // was looked at.
  std::vector<std::uint8_t> read(LargestConfigurationFile + 1);
  file.read(reinterpret_cast<char*>(read.data()), static_cast<std::streamsize>(read.size()));
  if (file.bad()) {
    return {FileStatus::Failed, SystemWords(errno)};
  }
  const auto count = static_cast<std::size_t>(file.gcount());
  if (count > LargestConfigurationFile) {
    return GrewTooLarge();
  }
  read.resize(count);
  bytes = std::move(read);
  return {FileStatus::Done, {}, count};
}

}  // namespace vantrel
