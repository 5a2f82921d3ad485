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

std::string TooLarge(const std::string& held) {
  return "it holds " + held + "; a configuration file holds at most " +
         std::to_string(LargestConfigurationFile);
}

}  // namespace

FileOutcome ReadWholeFile(const fs::path& path, std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) {
    return {FileStatus::NotOpened, error ? error.message() : SystemReason(ENOENT)};
  }
  if (const std::string notPlain = NotAPlainFile(status); !notPlain.empty()) {
    return {FileStatus::NotOpened, notPlain};
  }
  const std::uintmax_t size = fs::file_size(path, error);
  if (!error && size > LargestConfigurationFile) {
    return {FileStatus::Failed, TooLarge(std::to_string(size) + " bytes")};
  }
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) {
    return {FileStatus::NotOpened, SystemReason(errno)};
  }
  // One byte more than may be there tells a file that grew since its size
  // was looked at.
  std::vector<std::uint8_t> read(LargestConfigurationFile + 1);
  file.read(reinterpret_cast<char*>(read.data()), static_cast<std::streamsize>(read.size()));
  if (file.bad()) {
    return {FileStatus::Failed, SystemReason(errno)};
  }
  const auto count = static_cast<std::size_t>(file.gcount());
  if (count > LargestConfigurationFile) {
    return {FileStatus::Failed,
            TooLarge("more than " + std::to_string(LargestConfigurationFile) + " bytes")};
  }
  read.resize(count);
  bytes = std::move(read);
  return {FileStatus::Done, {}, count};
}

}  // namespace vantrel
