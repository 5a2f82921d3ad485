// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/version_store.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>
#include <tuple>

#include "config/copy_name.h"
#include "config/order_record.h"
#include "config/printable_text.h"
#include "config/store_lock.h"
#include "config/temporary_file.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

// Two programs saving in the same second share the stamp; past this many
// the folder is not a store any more but something gone wrong.
constexpr int NamesPerSecond = 1000;
constexpr std::string_view Extension = ".vtl";
// Room for the stamp, a count and the extension within any system's limit
// of 255 bytes a name.
constexpr std::size_t LabelBytes = 64;
// A save takes milliseconds; a store kept locked this long is held by a
// program that has stopped.
constexpr std::chrono::seconds LockWait(10);

// Names are handled as UTF-8 everywhere, so that the record reads the same
// on every system and a name outside the narrow code page survives.
std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

fs::path FromUtf8(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end()));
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
MessageText FolderProblem(const fs::path& folder, const std::error_code& error) {
  for (fs::path part = folder; !part.empty() && part != part.parent_path();
       part = part.parent_path()) {
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(part, ignored);
    if (!fs::exists(status)) {
      continue;
    }
    if (fs::is_symlink(status) && !fs::exists(part, ignored)) {
      return MessageText(VANTREL_TEXT("%1 is a link to %2, which does not exist"),
                         {PrintablePath(part), PrintablePath(fs::read_symlink(part, ignored))});
    }
    if (!fs::is_directory(part, ignored)) {
      return MessageText(VANTREL_TEXT("%1 is not a folder"), {PrintablePath(part)});
    }
    break;
  }
  return SystemWords(error);
}

// Why neither variable gives the folder, naming each and what it holds.
MessageText NoDataFolder(const std::optional<fs::path>& dataHome, const char* homeVariable,
                         const std::optional<fs::path>& home) {
  const std::string data = "XDG_DATA_HOME";
  if (!dataHome && !home) {
    return MessageText(VANTREL_TEXT("neither %1 nor %2 is set"), {data, homeVariable});
  }
  if (!dataHome) {
    return MessageText(VANTREL_TEXT("%1 is not set and %2 is a relative path (\"%3\")"),
                       {data, homeVariable, PrintablePath(*home)});
  }
  if (!home) {
    return MessageText(VANTREL_TEXT("%1 is a relative path (\"%2\") and %3 is not set"),
                       {data, PrintablePath(*dataHome), homeVariable});
  }
  return MessageText(
      VANTREL_TEXT("%1 is a relative path (\"%2\") and %3 is a relative path (\"%4\")"),
      {data, PrintablePath(*dataHome), homeVariable, PrintablePath(*home)});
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

// Files that are not copies by their name are never touched.
std::vector<Copy> CopiesNewestFirst(const fs::path& folder, const OrderRecord& record) {
  std::vector<Copy> copies;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    const fs::directory_entry& entry = *entries;
    std::error_code entryError;
    const std::string name = Utf8(entry.path().filename());
    const std::optional<CopyName> parsed = CopyName::Parse(name);
    if (!parsed || !entry.is_regular_file(entryError)) {
      continue;
    }
    copies.push_back({entry.path(), *parsed, record.positionOf(name)});
  }
  std::sort(copies.begin(), copies.end(), Newer);
  return copies;
}

// The record of what stays: the recorded copies among the first `staying`,
// in their order, and the new one last. A name the record has no file for
// any more is left out, so that the record never grows past the copies.
std::vector<std::string> NamesOldestFirst(const std::vector<Copy>& newestFirst, std::size_t staying,
                                          const fs::path& added) {
  std::vector<std::string> names;
  for (std::size_t i = staying; i-- > 0;) {
    if (newestFirst[i].saved != 0) {
      names.push_back(Utf8(newestFirst[i].path.filename()));
    }
  }
  names.push_back(Utf8(added.filename()));
  return names;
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

// Under the first free name of its second, whole or not at all.
FileOutcome PlaceCopy(const fs::path& folder, std::span<const std::uint8_t> bytes,
                      const std::string& label, std::chrono::system_clock::time_point takenAt,
                      fs::path& placed) {
  TemporaryFile temporary(folder);
  if (!temporary.isOpen()) {
    return {FileStatus::NotOpened, temporary.reason()};
  }
  if (!temporary.write(bytes) || !temporary.close()) {
    return {FileStatus::Failed, temporary.reason()};
  }
  const std::string stamp = CopyName::Stamp(takenAt);
  for (int number = 1; number <= NamesPerSecond; ++number) {
    const fs::path name = folder / FromUtf8(CopyName::FileName(label, stamp, number));
    const TemporaryFile::Placement placement = temporary.placeAs(name);
    if (placement == TemporaryFile::Placement::Placed) {
      placed = name;
      return {};
    }
    if (placement == TemporaryFile::Placement::Failed) {
      return {FileStatus::Failed, temporary.reason()};
    }
  }
  return {FileStatus::Failed, MessageText(VANTREL_TEXT("every name for %1 is taken"), {stamp})};
}

// The copy is recorded before anything is pruned, and the copies that go
// are no longer in the record: one a removal misses counts as unrecorded,
// and the next save takes it. Without its place in the order the copy would
// count as the oldest, so a copy that cannot be recorded is not kept. The
// two newest are this save's copy and the one before, which must outlive
// any count.
FileOutcome RecordAndPrune(const OrderRecord& record, const std::vector<Copy>& copies,
                           std::size_t keptCount, const fs::path& placed,
                           VersionStore::Kept& kept) {
  const std::size_t staying = std::min(copies.size(), std::max<std::size_t>(keptCount, 2) - 1);
  std::error_code ignored;
  if (FileOutcome written = record.write(NamesOldestFirst(copies, staying, placed));
      !written.done()) {
    fs::remove(placed, ignored);
    //: What follows the colon is why the record could not be written.
    return {FileStatus::Failed, MessageText(VANTREL_TEXT("cannot record the copy in %1: "),
                                            {PrintablePath(record.path())}) +
                                    written.reason};
  }
  kept = {placed, false};
  for (std::size_t i = staying; i < copies.size(); ++i) {
    fs::remove(copies[i].path, ignored);
  }
  return {};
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
  return {{}, NoDataFolder(dataHome, Home, home)};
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

// One save at a time in a store, from every program: another's prune would
// take a copy placed here but not yet recorded, and hand its name to the
// next copy.
FileOutcome VersionStore::save(std::span<const std::uint8_t> bytes, const std::string& label,
                               std::chrono::system_clock::time_point takenAt, Kept& kept) const {
  kept = {};
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) {
    return {FileStatus::NotOpened, FolderProblem(folder_, error)};
  }
  const StoreLock lock(folder_ / LockFileName, LockWait);
  if (!lock.held()) {
    return {FileStatus::Failed, lock.reason()};
  }
  OrderRecord record(folder_ / OrderFileName);
  if (FileOutcome read = record.read(); !read.done()) {
    return read;
  }
  const std::vector<Copy> copies = CopiesNewestFirst(folder_, record);
  if (!copies.empty() && copies.front().name.label == label &&
      FileHolds(copies.front().path, bytes)) {
    kept = {copies.front().path, true};
    return {};
  }
  fs::path placed;
  if (FileOutcome placing = PlaceCopy(folder_, bytes, label, takenAt, placed); !placing.done()) {
    return placing;
  }
  return RecordAndPrune(record, copies, kept_, placed, kept);
}

std::vector<fs::path> VersionStore::list() const {
  OrderRecord record(folder_ / OrderFileName);
  // Without its record the store still lists its copies, by their names.
  record.read();
  std::vector<fs::path> paths;
  for (Copy& copy : CopiesNewestFirst(folder_, record)) {
    paths.push_back(std::move(copy.path));
  }
  return paths;
}

bool VersionStore::holds(const fs::path& file) const {
  std::error_code error;
  return CopyName::Parse(Utf8(file.filename())).has_value() &&
         fs::equivalent(fs::absolute(file, error).parent_path(), folder_, error);
}

}  // namespace vantrel
