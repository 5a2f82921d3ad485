// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/backup_folder.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "config/image_file.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

// Keeps timer images as files named by their UTC time and thins them out to the newest ones. save
// makes the folder, takes an unused name from newName, creates and writes the file, and calls
// prune only once the write has succeeded, so a failed save never costs an older backup. UtcStamp
// and IsBackupName must agree on the name's form, since prune counts and removes only what
// IsBackupName accepts.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "2026-12-14_08-13-27.vtl", and "..._2.vtl" for a second one in the same second.
bool IsBackupName(std::string_view name) {
  constexpr std::string_view Stamp = "0000-00-00_00-00-00";
  constexpr std::string_view Extension = ".vtl";
  if (name.size() < Stamp.size() + Extension.size() || !name.ends_with(Extension)) {
    return false;
  }
  // Each '0' of Stamp stands for one digit and other characters must match exactly; ranges are not
  // checked, so a month of 99 passes.
  for (std::size_t i = 0; i < Stamp.size(); ++i) {
    if (Stamp[i] == '0' ? !AllDigits(name.substr(i, 1)) : name[i] != Stamp[i]) {
      return false;
    }
  }
  const std::string_view suffix =
      name.substr(Stamp.size(), name.size() - Stamp.size() - Extension.size());
  // For "2026-12-14_08-13-27_2.vtl" the suffix is 25 - 19 - 4 = 2 characters, "_2". A bare "_"
  // needs the size test, as AllDigits is true for empty text.
  return suffix.empty() || (suffix.size() > 1 && suffix[0] == '_' && AllDigits(suffix.substr(1)));
}

std::string UtcStamp(std::chrono::system_clock::time_point at) {
  // The tool runs on one thread, so the shared result of gmtime is safe here.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  const std::tm* utc = std::gmtime(&seconds);
  char text[32];
  if (utc == nullptr || std::strftime(text, sizeof(text), "%Y-%m-%d_%H-%M-%S", utc) == 0) {
    return "backup";
  }
  return text;
}

fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // Only an absolute path counts: a relative one would depend on where the
  // tool happens to be started.
  if (value == nullptr || !fs::path(value).is_absolute()) {
    return {};
  }
  return value;
}

}  // namespace

fs::path BackupFolder::DefaultPath() {
  // An empty path means "not found" and is passed on as it is: appending to it would give a
  // relative folder.
  fs::path data = FromEnvironment("XDG_DATA_HOME");
  if (data.empty()) {
#ifdef _WIN32
    data = FromEnvironment("LOCALAPPDATA");
#else
    const fs::path home = FromEnvironment("HOME");
    data = home.empty() ? home : home / ".local" / "share";
#endif
  }
  return data.empty() ? data : data / "VantrelProg" / "backups";
}

FileOutcome BackupFolder::save(const TimerImage& image,
                               std::chrono::system_clock::time_point takenAt, fs::path& saved) {
  std::error_code error;
  fs::create_directories(path_, error);
  if (error) {
    return {FileStatus::NotOpened, error.message()};
  }
  saved = newName(takenAt);
  FileOutcome outcome = CreateImageFile(saved);
  if (outcome.done()) {
    outcome = WriteImageFile(image, saved);
  }
  if (!outcome.done()) {
    fs::remove(saved, error);
    return outcome;
  }
  prune();
  return outcome;
}

fs::path BackupFolder::newName(std::chrono::system_clock::time_point takenAt) const {
  const std::string stamp = UtcStamp(takenAt);
  fs::path name = path_ / (stamp + ".vtl");
  std::error_code error;
  // On an error exists gives false, which ends the loop and leaves the outcome to CreateImageFile.
  for (int second = 2; fs::exists(name, error); ++second) {
    name = path_ / (stamp + "_" + std::to_string(second) + ".vtl");
  }
  return name;
}

// Files that are not backups by their name are never touched.
void BackupFolder::prune() const {
  std::vector<fs::path> backups;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(path_, error)) {
    if (entry.is_regular_file(error) && IsBackupName(entry.path().filename().string())) {
      backups.push_back(entry.path());
    }
  }
  if (backups.size() <= Kept) {
    return;
  }
  // The names start with the time, largest unit first, so sorting puts the oldest in front. With
  // 103 backups and Kept at 100, indexes 0 to 2 are removed.
  std::sort(backups.begin(), backups.end());
  for (std::size_t i = 0; i + Kept < backups.size(); ++i) {
    fs::remove(backups[i], error);
  }
}

}  // namespace vantrel
