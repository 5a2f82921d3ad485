// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <utility>
#include <vector>

#include "config/file_outcome.h"
#include "config/version_store.h"

namespace vantrel {

// The earlier versions of the user's files: what a file held each time a
// save replaced it, kept out of the user's folder. Every file has a folder
// of its own, named after the file and a fingerprint of its full path
// ("glider-3f6e0a9c41d2"), so that two files of one name in different
// folders never share their versions; the newest 20 of each are kept.
class FileHistory {
 public:
  static constexpr std::size_t Kept = 20;

  // The folder "history" of the program's data (see VersionStore::DataFolder).
  static VersionStore::Location DefaultLocation();

  explicit FileHistory(std::filesystem::path root) : root_(std::move(root)) {}

  // Where the versions of `file` are kept, whether or not there are any.
  std::filesystem::path folderOf(const std::filesystem::path& file) const;

  // Keeps `content`, what `file` holds before a save replaces it, as its
  // newest version; content its newest version already holds is not kept
  // twice.
  FileOutcome keep(const std::filesystem::path& file, std::span<const std::uint8_t> content,
                   std::chrono::system_clock::time_point takenAt, VersionStore::Kept& kept) const;

  // The versions of `file`, newest first.
  std::vector<std::filesystem::path> versionsOf(const std::filesystem::path& file) const;

 private:
  std::filesystem::path root_;
};

}  // namespace vantrel
