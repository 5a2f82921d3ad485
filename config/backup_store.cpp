// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/backup_store.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>
#include <system_error>

#include "config/temporary_file.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

using NativeName = fs::path::string_type;

// Two tools started in the same second share the stamp; past this many
// the folder is not a backup folder any more but something gone wrong.
constexpr int NamesPerSecond = 1000;

bool IsDigit(fs::path::value_type c) {
  return c >= '0' && c <= '9';
}

// "2026-12-14_08-13-27.vtl", and "..._2.vtl" for a second one in the same second.
bool IsBackupName(const NativeName& name) {
  constexpr std::string_view Stamp = "0000-00-00_00-00-00";
  constexpr std::string_view Extension = ".vtl";
  if (name.size() < Stamp.size() + Extension.size()) {
    return false;
  }
  for (std::size_t i = 0; i < Stamp.size(); ++i) {
    if (Stamp[i] == '0' ? !IsDigit(name[i])
                        : name[i] != static_cast<fs::path::value_type>(Stamp[i])) {
      return false;
    }
  }
  const std::size_t suffixEnd = name.size() - Extension.size();
  for (std::size_t i = 0; i < Extension.size(); ++i) {
    if (name[suffixEnd + i] != static_cast<fs::path::value_type>(Extension[i])) {
      return false;
    }
  }
  if (suffixEnd == Stamp.size()) {
    return true;
  }
  return suffixEnd > Stamp.size() + 1 && name[Stamp.size()] == '_' &&
         std::all_of(name.begin() + Stamp.size() + 1, name.begin() + suffixEnd, IsDigit);
}

std::string UtcStamp(std::chrono::system_clock::time_point at) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm utc{};
#ifdef _WIN32
  const bool converted = gmtime_s(&utc, &seconds) == 0;
#else
  const bool converted = gmtime_r(&seconds, &utc) != nullptr;
#endif
  char text[32];
  if (!converted || std::strftime(text, sizeof(text), "%Y-%m-%d_%H-%M-%S", &utc) == 0) {
    return "0000-00-00_00-00-00";
  }
  return text;
}

// The first backup of a second has the bare stamp; later ones count on
// from _2.
std::string BackupName(const std::string& stamp, int number) {
  std::string name = stamp;
  if (number > 1) {
    name += '_';
    name += std::to_string(number);
  }
  name += ".vtl";
  return name;
}

// Empty counts as unset, as the desktop's rules for these variables say.
std::optional<fs::path> Environment(const char* variable) {
#ifdef _WIN32
  const std::wstring wide(variable, variable + std::char_traits<char>::length(variable));
  const wchar_t* value = _wgetenv(wide.c_str());
#else
  const char* value = std::getenv(variable);
#endif
  if (value == nullptr || *value == 0) {
    return std::nullopt;
  }
  return fs::path(value);
}

std::string Printable(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

struct Backup {
  fs::path path;
  fs::file_time_type modified;
};

// Within one second, "_10" came after "_2": the longer name is the newer.
bool Newer(const Backup& a, const Backup& b) {
  if (a.modified != b.modified) {
    return a.modified > b.modified;
  }
  const NativeName& first = a.path.native();
  const NativeName& second = b.path.native();
  return first.size() != second.size() ? first.size() > second.size() : first > second;
}

// Files that are not backups by their name are never touched; nor is a
// backup whose age cannot be told.
std::vector<Backup> BackupsNewestFirst(const fs::path& folder) {
  std::vector<Backup> backups;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    const fs::directory_entry& entry = *entries;
    std::error_code entryError;
    if (!IsBackupName(entry.path().filename().native()) || !entry.is_regular_file(entryError)) {
      continue;
    }
    const fs::file_time_type modified = entry.last_write_time(entryError);
    if (!entryError) {
      backups.push_back({entry.path(), modified});
    }
  }
  std::sort(backups.begin(), backups.end(), Newer);
  return backups;
}

}  // namespace

BackupStore::Location BackupStore::DefaultLocation() {
#ifdef _WIN32
  constexpr const char* Home = "LOCALAPPDATA";
#else
  constexpr const char* Home = "HOME";
#endif
  const std::optional<fs::path> dataHome = Environment("XDG_DATA_HOME");
  if (dataHome && dataHome->is_absolute()) {
    return {*dataHome / "VantrelProg" / "backups", {}};
  }
  const std::optional<fs::path> home = Environment(Home);
  if (home && home->is_absolute()) {
#ifdef _WIN32
    return {*home / "VantrelProg" / "backups", {}};
#else
    return {*home / ".local" / "share" / "VantrelProg" / "backups", {}};
#endif
  }
  if (!dataHome && !home) {
    return {{}, std::string("neither XDG_DATA_HOME nor ") + Home + " is set"};
  }
  const auto said = [](const char* name, const std::optional<fs::path>& value) {
    return std::string(name) +
           (value ? " is a relative path (\"" + Printable(*value) + "\")" : " is not set");
  };
  return {{}, said("XDG_DATA_HOME", dataHome) + " and " + said(Home, home)};
}

FileOutcome BackupStore::save(const TimerImage& image,
                              std::chrono::system_clock::time_point takenAt,
                              fs::path& saved) const {
  saved.clear();
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) {
    return {FileStatus::NotOpened, error.message()};
  }
  TemporaryFile temporary(folder_);
  if (!temporary.isOpen()) {
    return {FileStatus::NotOpened, temporary.reason()};
  }
  if (!temporary.write(image.bytes()) || !temporary.close()) {
    return {FileStatus::Failed, temporary.reason()};
  }
  const std::string stamp = UtcStamp(takenAt);
  for (int number = 1; number <= NamesPerSecond; ++number) {
    const fs::path name = folder_ / BackupName(stamp, number);
    const TemporaryFile::Placement placement = temporary.placeAs(name);
    if (placement == TemporaryFile::Placement::Placed) {
      saved = name;
      prune(name);
      return {};
    }
    if (placement == TemporaryFile::Placement::Failed) {
      return {FileStatus::Failed, temporary.reason()};
    }
  }
  return {FileStatus::Failed, "every name for " + stamp + " is taken"};
}

std::vector<fs::path> BackupStore::list() const {
  std::vector<fs::path> paths;
  for (Backup& backup : BackupsNewestFirst(folder_)) {
    paths.push_back(std::move(backup.path));
  }
  return paths;
}

bool BackupStore::holds(const fs::path& file) const {
  std::error_code error;
  return IsBackupName(file.filename().native()) &&
         fs::equivalent(fs::absolute(file, error).parent_path(), folder_, error);
}

// Only calls that report by error code: the backup is saved by now, and
// nothing here may turn that into a failure.
void BackupStore::prune(const fs::path& kept) const {
  std::size_t others = 0;
  for (const Backup& backup : BackupsNewestFirst(folder_)) {
    if (backup.path == kept) {
      continue;
    }
    if (++others >= Kept) {
      std::error_code ignored;
      fs::remove(backup.path, ignored);
    }
  }
}

}  // namespace vantrel
