// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "config/file_outcome.h"
#include "config/message_text.h"

namespace vantrel {

// A folder of kept copies: the timer's images before programming, or what a
// file held before a save replaced it. Each copy is a .vtl file whose name
// tells what it was kept for and when, "glider_2026-12-14_08-13-27.vtl"
// ("2026-12-14_08-13-27.vtl" when it was kept for nothing with a name, and
// "..._2.vtl" for a second one in the same second). The clock may be wrong
// (a flat clock battery at the field, a clock set back), so neither the
// name nor the file's time tells which copy is newer: the store keeps the
// order it saved them in, one name a line, in a file of its own. Copies it
// has no record of (copied in, or kept before the record) count as older
// than every recorded one, in the order of their times and then names.
class VersionStore {
 public:
  // The record of the order, beside the copies; its leading dot keeps it
  // out of file choosers.
  static constexpr const char* OrderFileName = ".saved-order";
  // The lock that makes every program save into the store one at a time.
  static constexpr const char* LockFileName = ".saved-order.lock";

  // A folder, or why there is none (`problem`: "HOME is not set", to follow
  // a colon).
  struct Location {
    std::filesystem::path folder;
    MessageText problem;
  };

  // How a save ended: `path` is the copy that holds the bytes, and
  // `alreadyKept` says it was there before, as the newest copy.
  struct Kept {
    std::filesystem::path path;
    bool alreadyKept = false;
  };

  // $XDG_DATA_HOME/VantrelProg/NAME, or ~/.local/share/VantrelProg/NAME when
  // that is not set (on Windows %LOCALAPPDATA%\VantrelProg\NAME). Only
  // absolute paths count: a relative one would depend on where the program
  // happens to be started.
  static Location DataFolder(const std::string& name);

  // What of a file's name goes into the names of the copies kept for it:
  // its name without ".vtl", without the characters file names may not
  // hold on some system, and short enough to leave room for the time.
  static std::string LabelOf(const std::filesystem::path& file);

  // Keeps the newest `kept` copies, and never fewer than the two newest.
  VersionStore(std::filesystem::path folder, std::size_t kept)
      : folder_(std::move(folder)), kept_(kept) {}

  const std::filesystem::path& folder() const { return folder_; }

  // Keeps the bytes under a name no other file has, whole or not at all,
  // records them as the newest copy, and then lets the oldest copies go,
  // never the two newest. Bytes the newest copy already holds are not kept
  // twice when it was kept with the same label: that copy is the answer;
  // under another label its name would tell of another file. Another
  // program saving into the store is waited for, a few seconds at most.
  // `kept.path` exists and holds the bytes whenever the outcome is done.
  FileOutcome save(std::span<const std::uint8_t> bytes, const std::string& label,
                   std::chrono::system_clock::time_point takenAt, Kept& kept) const;

  // The copies there are, newest first.
  std::vector<std::filesystem::path> list() const;

  // Whether the file is, or would be, one of the copies kept here.
  bool holds(const std::filesystem::path& file) const;

 private:
  std::filesystem::path folder_;
  std::size_t kept_;
};

}  // namespace vantrel
