// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/version_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <tuple>

#include "config/printable_text.h"
#include "config/temporary_file.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace vantrel {

namespace fs = std::filesystem;

namespace {

// Two programs saving in the same second share the stamp; past this many
// the folder is not a store any more but something gone wrong.
constexpr int NamesPerSecond = 1000;
constexpr std::string_view StampPattern = "0000-00-00_00-00-00";
constexpr std::string_view Extension = ".vtl";
// Room for the stamp, a count and the extension within any system's limit
// of 255 bytes a name.
constexpr std::size_t LabelBytes = 64;

// Names are handled as UTF-8 everywhere, so that the record reads the same
// on every system and a name outside the narrow code page survives.
std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

fs::path FromUtf8(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsStamp(std::string_view text) {
  if (text.size() != StampPattern.size()) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (StampPattern[i] == '0' ? !IsDigit(text[i]) : text[i] != StampPattern[i]) {
      return false;
    }
  }
  return true;
}

// What a copy's name tells: "label_STAMP_N.vtl", where the label and its
// "_" and the count and its "_" may each be missing.
struct CopyName {
  std::string stamp;
  unsigned long number = 1;
  std::string label;
};

// The label and the stamp, taken from the end of `body`.
std::optional<CopyName> StampAtEnd(std::string_view body) {
  if (body.size() < StampPattern.size()) {
    return std::nullopt;
  }
  const std::size_t stampStart = body.size() - StampPattern.size();
  if (!IsStamp(body.substr(stampStart))) {
    return std::nullopt;
  }
  if (stampStart == 0) {
    return CopyName{std::string(body), 1, {}};
  }
  if (stampStart == 1 || body[stampStart - 1] != '_') {
    return std::nullopt;
  }
  return CopyName{std::string(body.substr(stampStart)), 1,
                  std::string(body.substr(0, stampStart - 1))};
}

std::optional<CopyName> ParseName(std::string_view name) {
  if (name.size() <= Extension.size() || !name.ends_with(Extension)) {
    return std::nullopt;
  }
  const std::string_view body = name.substr(0, name.size() - Extension.size());
  if (std::optional<CopyName> plain = StampAtEnd(body)) {
    return plain;
  }
  const std::size_t countStart = body.rfind('_');
  if (countStart == std::string_view::npos || countStart + 1 == body.size() ||
      !std::all_of(body.begin() + static_cast<std::ptrdiff_t>(countStart) + 1, body.end(),
                   IsDigit)) {
    return std::nullopt;
  }
  std::optional<CopyName> counted = StampAtEnd(body.substr(0, countStart));
  if (counted) {
    constexpr unsigned long Largest = 1'000'000;
    unsigned long number = 0;
    for (const char digit : body.substr(countStart + 1)) {
      number = std::min(number * 10 + static_cast<unsigned long>(digit - '0'), Largest);
    }
    counted->number = number;
  }
  return counted;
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
    return std::string(StampPattern);
  }
  return text;
}

// The first copy of a second has the bare stamp; later ones count on from _2.
std::string CopyFileName(const std::string& label, const std::string& stamp, int number) {
  std::string name = label.empty() ? stamp : label + '_' + stamp;
  if (number > 1) {
    name += '_';
    name += std::to_string(number);
  }
  name += Extension;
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

struct Copy {
  fs::path path;
  CopyName name;
  // Where the store's record puts it: 0 for a copy it has no record of,
  // then counting up in the order the copies were saved.
  std::size_t saved = 0;
};

// The stamp, then the count after it: "_10" came after "_2", and a plain
// name, the first of its second, before both.
bool Newer(const Copy& a, const Copy& b) {
  if (a.saved != b.saved) {
    return a.saved > b.saved;
  }
  return std::tie(a.name.stamp, a.name.number, a.name.label) >
         std::tie(b.name.stamp, b.name.number, b.name.label);
}

// Each name's last line wins: a name used again (the clock set back to the
// same second) was saved then.
std::map<std::string, std::size_t> SavedOrder(const fs::path& folder) {
  std::map<std::string, std::size_t> order;
  std::ifstream record(folder / VersionStore::OrderFileName, std::ios::binary);
  std::string line;
  for (std::size_t position = 1; std::getline(record, line); ++position) {
    order[line] = position;
  }
  return order;
}

// Files that are not copies by their name are never touched.
std::vector<Copy> CopiesNewestFirst(const fs::path& folder) {
  const std::map<std::string, std::size_t> order = SavedOrder(folder);
  std::vector<Copy> copies;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    const fs::directory_entry& entry = *entries;
    std::error_code entryError;
    const std::string name = Utf8(entry.path().filename());
    const std::optional<CopyName> parsed = ParseName(name);
    if (!parsed || !entry.is_regular_file(entryError)) {
      continue;
    }
    const auto recorded = order.find(name);
    copies.push_back({entry.path(), *parsed, recorded == order.end() ? 0 : recorded->second});
  }
  std::sort(copies.begin(), copies.end(), Newer);
  return copies;
}

// Its leading dot keeps the record out of sight elsewhere; Explorer and the
// file choosers on Windows go by the file's hidden attribute instead.
void Hide([[maybe_unused]] const fs::path& file) {
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN) == 0) {
    SetFileAttributesW(file.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
  }
#endif
}

// One line, appended in one write, so that two programs saving at once
// each add theirs whole.
bool RecordSaved(const fs::path& folder, const fs::path& name) {
  const fs::path file = folder / VersionStore::OrderFileName;
  std::ofstream record(file, std::ios::binary | std::ios::app);
  const std::string line = Utf8(name.filename()) + '\n';
  record.write(line.data(), static_cast<std::streamsize>(line.size()));
  record.close();
  Hide(file);
  return !record.fail();
}

bool FileHolds(const fs::path& path, std::span<const std::uint8_t> bytes) {
  std::error_code error;
  if (fs::file_size(path, error) != bytes.size() || error) {
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> held{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
  return held.size() == bytes.size() &&
         std::equal(held.begin(), held.end(), bytes.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

bool IsForbiddenInName(unsigned char c) {
  return c < 0x20 || c == 0x7f ||
         std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

VersionStore::Location VersionStore::DataFolder(const std::string& name) {
#ifdef _WIN32
  constexpr const char* Home = "LOCALAPPDATA";
#else
  constexpr const char* Home = "HOME";
#endif
  const std::optional<fs::path> dataHome = Environment("XDG_DATA_HOME");
  if (dataHome && dataHome->is_absolute()) {
    return {*dataHome / "VantrelProg" / name, {}};
  }
  const std::optional<fs::path> home = Environment(Home);
  if (home && home->is_absolute()) {
#ifdef _WIN32
    return {*home / "VantrelProg" / name, {}};
#else
    return {*home / ".local" / "share" / "VantrelProg" / name, {}};
#endif
  }
  if (!dataHome && !home) {
    return {{}, std::string("neither XDG_DATA_HOME nor ") + Home + " is set"};
  }
  const auto said = [](const char* variable, const std::optional<fs::path>& value) {
    return std::string(variable) +
           (value ? " is a relative path (\"" + PrintablePath(*value) + "\")" : " is not set");
  };
  return {{}, said("XDG_DATA_HOME", dataHome) + " and " + said(Home, home)};
}

// A leading dot would hide the copies in a file chooser; a label is cut
// only between two characters, never inside one.
std::string VersionStore::LabelOf(const fs::path& file) {
  std::string label = Utf8(file.filename());
  if (label.size() > Extension.size()) {
    std::string ending = label.substr(label.size() - Extension.size());
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    if (ending == Extension) {
      label.resize(label.size() - Extension.size());
    }
  }
  for (char& c : label) {
    if (IsForbiddenInName(static_cast<unsigned char>(c))) {
      c = '-';
    }
  }
  if (!label.empty() && label.front() == '.') {
    label.front() = '-';
  }
  if (label.size() > LabelBytes) {
    std::size_t cut = LabelBytes;
    while (cut > 0 && (static_cast<unsigned char>(label[cut]) & 0xC0) == 0x80) {
      --cut;
    }
    label.resize(cut);
  }
  return label;
}

FileOutcome VersionStore::save(std::span<const std::uint8_t> bytes, const std::string& label,
                               std::chrono::system_clock::time_point takenAt, Kept& kept) const {
  kept = {};
  std::error_code error;
  std::error_code ignoredError;
  fs::create_directories(folder_, error);
  if (error) {
    return {FileStatus::NotOpened, FolderProblem(folder_, error)};
  }
  if (fs::path newest; newestHolds(bytes, newest)) {
    kept = {newest, true};
    return {};
  }
  TemporaryFile temporary(folder_);
  if (!temporary.isOpen()) {
    return {FileStatus::NotOpened, temporary.reason()};
  }
  if (!temporary.write(bytes) || !temporary.close()) {
    return {FileStatus::Failed, temporary.reason()};
  }
  const std::string stamp = UtcStamp(takenAt);
  for (int number = 1; number <= NamesPerSecond; ++number) {
    const fs::path name = folder_ / FromUtf8(CopyFileName(label, stamp, number));
    const TemporaryFile::Placement placement = temporary.placeAs(name);
    if (placement == TemporaryFile::Placement::Placed) {
      // Without its place in the order the copy would count as the
      // oldest, and the next prune could take it.
      if (!RecordSaved(folder_, name)) {
        const int recordError = errno;
        fs::remove(name, ignoredError);
        return {FileStatus::Failed, "cannot record the copy in " +
                                        PrintablePath(folder_ / OrderFileName) + ": " +
                                        SystemReason(recordError)};
      }
      kept = {name, false};
      prune();
      return {};
    }
    if (placement == TemporaryFile::Placement::Failed) {
      return {FileStatus::Failed, temporary.reason()};
    }
  }
  return {FileStatus::Failed, "every name for " + stamp + " is taken"};
}

std::vector<fs::path> VersionStore::list() const {
  std::vector<fs::path> paths;
  for (Copy& copy : CopiesNewestFirst(folder_)) {
    paths.push_back(std::move(copy.path));
  }
  return paths;
}

bool VersionStore::holds(const fs::path& file) const {
  std::error_code error;
  return ParseName(Utf8(file.filename())).has_value() &&
         fs::equivalent(fs::absolute(file, error).parent_path(), folder_, error);
}

bool VersionStore::newestHolds(std::span<const std::uint8_t> bytes, fs::path& newest) const {
  const std::vector<Copy> copies = CopiesNewestFirst(folder_);
  if (copies.empty() || !FileHolds(copies.front().path, bytes)) {
    return false;
  }
  newest = copies.front().path;
  return true;
}

// Only calls that report by error code: the copy is saved by now, and
// nothing here may turn that into a failure. The two newest are this
// save's copy and the one before, which must outlive any count.
void VersionStore::prune() const {
  const std::vector<Copy> copies = CopiesNewestFirst(folder_);
  for (std::size_t i = std::max<std::size_t>(kept_, 2); i < copies.size(); ++i) {
    std::error_code ignored;
    fs::remove(copies[i].path, ignored);
  }
}

}  // namespace vantrel
