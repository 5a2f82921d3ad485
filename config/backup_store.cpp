// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/backup_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>

#include "config/printable_text.h"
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

// create_directories says only "File exists" when a part of the path is
// in the way; name the part and what it is.
std::string FolderProblem(const fs::path& folder, const std::error_code& error) {
  for (fs::path part = folder; !part.empty() && part != part.parent_path();
       part = part.parent_path()) {
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(part, ignored);
    if (!fs::exists(status)) {
      continue;
    }
    if (fs::is_symlink(status) && !fs::exists(part, ignored)) {
      return PrintablePath(part) + " is a link to " +
             PrintablePath(fs::read_symlink(part, ignored)) + ", which does not exist";
    }
    if (!fs::is_directory(part, ignored)) {
      return PrintablePath(part) + " is not a folder";
    }
    break;
  }
  return error.message();
}

struct Backup {
  fs::path path;
  // Where the store's record puts it: 0 for a backup it has no record of,
  // then counting up in the order the backups were saved.
  std::size_t saved = 0;
};

// The stamp, then the count after it: "_10" came after "_2", and a plain
// name, the first of its second, before both.
std::pair<NativeName, unsigned long> NameOrder(const fs::path& path) {
  constexpr std::size_t StampLength = 19;
  constexpr unsigned long Largest = 1'000'000;
  const NativeName name = path.filename().native();
  unsigned long number = 1;
  if (name.size() > StampLength && name[StampLength] == '_') {
    number = 0;
    for (std::size_t i = StampLength + 1; i < name.size() && IsDigit(name[i]); ++i) {
      number = std::min(number * 10 + static_cast<unsigned long>(name[i] - '0'), Largest);
    }
  }
  return {name.substr(0, StampLength), number};
}

bool Newer(const Backup& a, const Backup& b) {
  if (a.saved != b.saved) {
    return a.saved > b.saved;
  }
  return NameOrder(a.path) > NameOrder(b.path);
}

// Each name's last line wins: a name used again (the clock set back to the
// same second) was saved then.
std::map<NativeName, std::size_t> SavedOrder(const fs::path& folder) {
  std::map<NativeName, std::size_t> order;
  std::ifstream record(folder / BackupStore::OrderFileName, std::ios::binary);
  std::string line;
  for (std::size_t position = 1; std::getline(record, line); ++position) {
    order[fs::path(line).native()] = position;
  }
  return order;
}

// Files that are not backups by their name are never touched.
std::vector<Backup> BackupsNewestFirst(const fs::path& folder) {
  const std::map<NativeName, std::size_t> order = SavedOrder(folder);
  std::vector<Backup> backups;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    const fs::directory_entry& entry = *entries;
    std::error_code entryError;
    const NativeName name = entry.path().filename().native();
    if (!IsBackupName(name) || !entry.is_regular_file(entryError)) {
      continue;
    }
    const auto recorded = order.find(name);
    backups.push_back({entry.path(), recorded == order.end() ? 0 : recorded->second});
  }
  std::sort(backups.begin(), backups.end(), Newer);
  return backups;
}

// One line, appended in one write, so that two programs saving at once
// each add theirs whole.
bool RecordSaved(const fs::path& folder, const fs::path& name) {
  std::ofstream record(folder / BackupStore::OrderFileName, std::ios::binary | std::ios::app);
  const std::string line = name.filename().string() + '\n';
  record.write(line.data(), static_cast<std::streamsize>(line.size()));
  record.close();
  return !record.fail();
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
           (value ? " is a relative path (\"" + PrintablePath(*value) + "\")" : " is not set");
  };
  return {{}, said("XDG_DATA_HOME", dataHome) + " and " + said(Home, home)};
}

FileOutcome BackupStore::save(const TimerImage& image,
                              std::chrono::system_clock::time_point takenAt,
                              fs::path& saved) const {
  saved.clear();
  std::error_code error;
  std::error_code ignoredError;
  fs::create_directories(folder_, error);
  if (error) {
    return {FileStatus::NotOpened, FolderProblem(folder_, error)};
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
      // Without its place in the order the backup would count as the
      // oldest, and the next prune could take it.
      if (!RecordSaved(folder_, name)) {
        const int error = errno;
        fs::remove(name, ignoredError);
        return {FileStatus::Failed, "cannot record the backup in " +
                                        PrintablePath(folder_ / OrderFileName) + ": " +
                                        SystemReason(error)};
      }
      saved = name;
      prune();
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
// nothing here may turn that into a failure. The two newest are this run's
// backup and the previous run's, which must outlive any count.
void BackupStore::prune() const {
  static_assert(Kept >= 2);
  const std::vector<Backup> backups = BackupsNewestFirst(folder_);
  for (std::size_t i = Kept; i < backups.size(); ++i) {
    std::error_code ignored;
    fs::remove(backups[i].path, ignored);
  }
}

}  // namespace vantrel
