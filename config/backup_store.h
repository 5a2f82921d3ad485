// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <utility>
#include <vector>

#include "config/file_outcome.h"
#include "config/timer_image.h"
#include "config/version_store.h"

namespace vantrel {

// Where programming keeps the timer's image as it was before: one .vtl file
// per backup, named after the file it was programmed from and the date and
// time (UTC) it was taken, "glider_2026-12-14_08-13-27.vtl", so that a
// backup tells which model it came before. Backups kept before they were
// named after their file, "2026-12-14_08-13-27.vtl", are read as well.
class BackupStore {
 public:
  static constexpr std::size_t Kept = 100;
  static constexpr const char* OrderFileName = VersionStore::OrderFileName;
  using Location = VersionStore::Location;

  // The folder "backups" of the program's data (see VersionStore::DataFolder).
  static Location DefaultLocation();

  explicit BackupStore(std::filesystem::path folder) : store_(std::move(folder), Kept) {}

  const std::filesystem::path& folder() const { return store_.folder(); }

  // Keeps the image as the newest backup, named after `madeFor` (the file
  // being programmed; empty for none), unless the newest backup already
  // holds exactly this image and is named after the same file: the timer is
  // then still as that one says, and its name says what it came before.
  FileOutcome save(const TimerImage& image, const std::filesystem::path& madeFor,
                   std::chrono::system_clock::time_point takenAt, VersionStore::Kept& kept) const;

  // The backups there are, newest first.
  std::vector<std::filesystem::path> list() const { return store_.list(); }

  // Whether the file is, or would be, one of the backups kept here: a file
  // written there could replace what the timer held, and pruning would
  // later take it.
  bool holds(const std::filesystem::path& file) const { return store_.holds(file); }

 private:
  VersionStore store_;
};

}  // namespace vantrel
