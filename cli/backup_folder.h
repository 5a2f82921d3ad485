// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <utility>

#include "config/file_outcome.h"
#include "config/timer_image.h"

namespace vantrel {

// Where programming keeps the timer's image as it was before: one .vtl file
// per program, named after the date and time (UTC) it was taken, so that
// the names sort by age. Only the newest files are kept.
class BackupFolder {
 public:
  static constexpr std::size_t Kept = 100;

  // $XDG_DATA_HOME/VantrelProg/backups, or ~/.local/share/VantrelProg/backups
  // when that is not set (on Windows %LOCALAPPDATA%\VantrelProg\backups).
  // Empty when there is no home to put it in.
  static std::filesystem::path DefaultPath();

  explicit BackupFolder(std::filesystem::path path) : path_(std::move(path)) {}

  // Saves the image under a new name, never over an older backup, and then
  // lets the oldest backups go. `saved` is the new file's path.
  FileOutcome save(const TimerImage& image, std::chrono::system_clock::time_point takenAt,
                   std::filesystem::path& saved);

 private:
  std::filesystem::path newName(std::chrono::system_clock::time_point takenAt) const;
  void prune() const;

  std::filesystem::path path_;
};

}  // namespace vantrel
