// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "config/file_outcome.h"
#include "config/timer_image.h"

namespace vantrel {

// Where programming keeps the timer's image as it was before: one .vtl file
// per backup, named after the date and time (UTC) it was taken. The clock
// may be wrong (a flat clock battery at the field, a clock set back), so
// neither the name nor the file's time tells which backup is newer: the
// store keeps the order it saved them in, one name a line, in a file of its
// own. Backups it has no record of (copied in, or kept before the record)
// count as older than every recorded one, in the order of their names.
class BackupStore {
 public:
  static constexpr std::size_t Kept = 100;
  // The record of the order, beside the backups; its leading dot keeps it
  // out of file choosers.
  static constexpr const char* OrderFileName = ".saved-order";

  // The folder, or why there is none (`problem`).
  struct Location {
    std::filesystem::path folder;
    std::string problem;
  };

  // $XDG_DATA_HOME/VantrelProg/backups, or ~/.local/share/VantrelProg/backups
  // when that is not set (on Windows %LOCALAPPDATA%\VantrelProg\backups).
  // Only absolute paths count: a relative one would depend on where the
  // program happens to be started.
  static Location DefaultLocation();

  explicit BackupStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }

  // Saves the image under a name no other file has, whole or not at all,
  // records it as the newest, and then lets the oldest backups go, never
  // the two newest. `saved` is the new file's path, which exists and holds
  // the image whenever the outcome is done.
  FileOutcome save(const TimerImage& image, std::chrono::system_clock::time_point takenAt,
                   std::filesystem::path& saved) const;

  // The backups there are, newest first.
  std::vector<std::filesystem::path> list() const;

  // Whether the file is, or would be, one of the backups kept here: a file
  // written there could replace what the timer held, and pruning would
  // later take it.
  bool holds(const std::filesystem::path& file) const;

 private:
  void prune() const;

  std::filesystem::path folder_;
};

}  // namespace vantrel
