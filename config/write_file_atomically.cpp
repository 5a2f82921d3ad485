// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/write_file_atomically.h"

#include <cerrno>
#include <fstream>
#include <system_error>
#include <vector>

#include "config/temporary_file.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

// What an existing file passes on to the file that replaces it.
struct ExistingFile {
  bool exists = false;
  fs::perms permissions = fs::perms::none;
  std::vector<std::uint8_t> tail;
};

FileOutcome readTail(std::fstream& file, std::uintmax_t size, std::size_t from,
                     ExistingFile& existing) {
  if (size <= from) {
    return {};
  }
  existing.tail.resize(static_cast<std::size_t>(size - from));
  errno = 0;
  file.seekg(static_cast<std::streamoff>(from));
  file.read(reinterpret_cast<char*>(existing.tail.data()),
            static_cast<std::streamsize>(existing.tail.size()));
  if (!file) {
    return {FileStatus::Failed, SystemWords(errno)};
  }
  return {};
}

// Only a plain file that this user may write is replaced: the name of a
// folder or a device, or a read-only file, is no place to save into.
FileOutcome inspect(const fs::path& target, std::size_t headSize, FileTail tail,
                    ExistingFile& existing) {
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (error && status.type() != fs::file_type::not_found) {
    return {FileStatus::NotOpened, SystemWords(error)};
  }
  if (!fs::exists(status)) {
    return {};
  }
  if (!fs::is_regular_file(status)) {
    return {FileStatus::NotOpened, {}};
  }
  errno = 0;
  std::fstream file(target, std::ios::in | std::ios::out | std::ios::binary);
  if (!file.is_open()) {
    return {FileStatus::NotOpened, SystemWords(errno)};
  }
  existing.exists = true;
  existing.permissions = status.permissions();
  const std::uintmax_t size = fs::file_size(target, error);
  if (error) {
    return {FileStatus::Failed, SystemWords(error)};
  }
  return tail == FileTail::Keep ? readTail(file, size, headSize, existing) : FileOutcome{};
}

// A symbolic link goes on naming the file it named: the new file takes the
// place of the link's target, not of the link.
fs::path followLink(const fs::path& path, std::error_code& error) {
  std::error_code ignored;
  return fs::is_symlink(path, ignored) ? fs::canonical(path, error) : path;
}

// The file the bytes go to, and what it passes on; a name that ends in a
// folder separator, or no name at all, names no file.
FileOutcome resolve(const fs::path& path, std::size_t headSize, FileTail tail, fs::path& target,
                    ExistingFile& existing) {
  if (!path.has_filename()) {
    return {FileStatus::NotOpened, MessageText(VANTREL_TEXT("no file name is given"))};
  }
  std::error_code error;
  target = followLink(path, error);
  if (error) {
    return {FileStatus::NotOpened, SystemWords(error)};
  }
  return inspect(target, headSize, tail, existing);
}

}  // namespace

FileOutcome CheckFileWritable(const fs::path& path) {
  fs::path target;
  ExistingFile existing;
  if (FileOutcome seen = resolve(path, 0, FileTail::Drop, target, existing); !seen.done()) {
    return seen;
  }
  const TemporaryFile probe(target.parent_path());
  if (!probe.isOpen()) {
    return {FileStatus::NotOpened, probe.reason()};
  }
  return {};
}

FileOutcome WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes,
                                FileTail tail) {
  std::error_code error;
  fs::path target;
  ExistingFile existing;
  if (FileOutcome seen = resolve(path, bytes.size(), tail, target, existing); !seen.done()) {
    return seen;
  }
  TemporaryFile temporary(target.parent_path());
  if (!temporary.isOpen()) {
    return {FileStatus::NotOpened, temporary.reason()};
  }
  if (existing.exists) {
    temporary.takeOwnerOf(target);
    fs::permissions(temporary.path(), existing.permissions, error);
    if (error) {
      return {FileStatus::Failed, SystemWords(error)};
    }
  }
  if (!temporary.write(bytes) || !temporary.write(existing.tail) || !temporary.close() ||
      !temporary.replace(target)) {
    return {FileStatus::Failed, temporary.reason()};
  }
  return {};
}

}  // namespace vantrel
