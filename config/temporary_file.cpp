// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/temporary_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <string_view>
#include <system_error>

#include "config/file_outcome.h"
#include "config/windows_words.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantrel {

namespace fs = std::filesystem;

namespace {

// Short and fixed in length, so that the target's name may take all that
// the file system allows; the leading dot keeps it out of file choosers.
fs::path CandidateName(const fs::path& folder, std::random_device& random) {
  char name[32];
  std::snprintf(name, sizeof(name), ".vantrel-%08x.part", static_cast<unsigned>(random()));
  return folder / name;
}

bool IsPartName(const std::string& name) {
  constexpr std::string_view Prefix = ".vantrel-";
  constexpr std::string_view Suffix = ".part";
  constexpr std::size_t Digits = 8;
  return name.size() == Prefix.size() + Digits + Suffix.size() && name.starts_with(Prefix) &&
         name.ends_with(Suffix) &&
         std::all_of(name.begin() + Prefix.size(), name.end() - Suffix.size(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// A run that was killed between creating its file and placing it leaves
// the file behind, under a name no one else uses. A day is far longer than
// any save takes, so one that old belongs to no run still going.
void RemoveStaleParts(const fs::path& folder, const fs::path& own) {
  const auto before = fs::file_time_type::clock::now() - std::chrono::hours(24);
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    const fs::path& path = entries->path();
    std::error_code entryError;
    if (path.filename() == own.filename() || !IsPartName(path.filename().string()) ||
        !entries->is_regular_file(entryError) || entries->last_write_time(entryError) > before ||
        entryError) {
      continue;
    }
    fs::remove(path, entryError);
  }
}

#ifndef _WIN32
// Outside the class, so that the text is gathered under the layer's own
// context, where the windows look its translation up.
MessageText FolderNotFlushed(int error) {
  return MessageText(VANTREL_TEXT("the folder did not reach the disk (%1)"), {SystemReason(error)});
}
#endif

}  // namespace

TemporaryFile::TemporaryFile(const fs::path& folder) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    const fs::path place = folder.empty() ? fs::path(".") : folder;
    const Creation creation = create(CandidateName(place, random));
    if (creation == Creation::Created) {
      RemoveStaleParts(place, path_);
    }
    if (creation != Creation::NameTaken) {
      return;
    }
  }
}

TemporaryFile::~TemporaryFile() {
  release();
  if (!path_.empty() && !placed_) {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
}

#ifdef _WIN32

void TemporaryFile::fail() {
  reason_ = MessageText::Verbatim(WindowsWords(GetLastError()));
}

TemporaryFile::Creation TemporaryFile::create(const fs::path& candidate) {
  handle_ = CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle_ == INVALID_HANDLE_VALUE) {
    const bool taken = GetLastError() == ERROR_FILE_EXISTS;
    fail();
    return taken ? Creation::NameTaken : Creation::Failed;
  }
  path_ = candidate;
  return Creation::Created;
}

void TemporaryFile::release() {
  if (handle_ != INVALID_HANDLE_VALUE) {
    CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }
}

bool TemporaryFile::isOpen() const {
  return handle_ != INVALID_HANDLE_VALUE;
}

bool TemporaryFile::write(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
      fail();
      return false;
    }
    bytes = bytes.subspan(written);
  }
  return true;
}

// A new file takes the folder's access rules, as the old one did.
void TemporaryFile::takeOwnerOf(const fs::path&) {}

bool TemporaryFile::close() {
  if (handle_ == INVALID_HANDLE_VALUE) {
    return false;
  }
  const bool flushed = FlushFileBuffers(handle_) != 0;
  if (!flushed) {
    fail();
  }
  const bool closed = CloseHandle(handle_) != 0;
  handle_ = INVALID_HANDLE_VALUE;
  if (flushed && !closed) {
    fail();
  }
  return flushed && closed;
}

bool TemporaryFile::replace(const fs::path& target) {
  if (!MoveFileExW(path_.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    fail();
    return false;
  }
  placed_ = true;
  return true;
}

TemporaryFile::Placement TemporaryFile::placeAs(const fs::path& name) {
  if (!MoveFileExW(path_.c_str(), name.c_str(), MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = GetLastError();
    fail();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? Placement::NameTaken
                                                                       : Placement::Failed;
  }
  placed_ = true;
  return Placement::Placed;
}

#else

void TemporaryFile::fail() {
  reason_ = SystemWords(errno);
}

TemporaryFile::Creation TemporaryFile::create(const fs::path& candidate) {
  fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    const bool taken = errno == EEXIST;
    fail();
    return taken ? Creation::NameTaken : Creation::Failed;
  }
  path_ = candidate;
  return Creation::Created;
}

void TemporaryFile::release() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

bool TemporaryFile::isOpen() const {
  return fd_ >= 0;
}

bool TemporaryFile::write(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      fail();
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// Only root may give a file away; a plain user may still hand it to one of
// its own groups. Whatever is refused stays as the new file has it.
void TemporaryFile::takeOwnerOf(const fs::path& other) {
  struct stat status {};
  if (::stat(other.c_str(), &status) != 0) {
    return;
  }
  [[maybe_unused]] const bool taken = ::fchown(fd_, status.st_uid, status.st_gid) == 0 ||
                                      ::fchown(fd_, static_cast<uid_t>(-1), status.st_gid) == 0;
}

bool TemporaryFile::close() {
  if (fd_ < 0) {
    return false;
  }
  const bool flushed = ::fsync(fd_) == 0;
  if (!flushed) {
    fail();
  }
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (flushed && !closed) {
    fail();
  }
  return flushed && closed;
}

// Until the folder is on the disk, a power cut can still lose the new name.
// A file system that keeps no folders to sync says so with EINVAL.
bool TemporaryFile::flushFolder(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool flushed = folderFd >= 0 && (::fsync(folderFd) == 0 || errno == EINVAL);
  if (!flushed) {
    reason_ = FolderNotFlushed(errno);
  }
  if (folderFd >= 0) {
    ::close(folderFd);
  }
  return flushed;
}

bool TemporaryFile::replace(const fs::path& target) {
  if (::rename(path_.c_str(), target.c_str()) != 0) {
    fail();
    return false;
  }
  placed_ = true;
  return flushFolder(target);
}

// A second link is the one call that gives a file a name only when the name
// is free; file systems without links get the name reserved first instead.
TemporaryFile::Placement TemporaryFile::placeAs(const fs::path& name) {
  if (::link(path_.c_str(), name.c_str()) != 0) {
    const int error = errno;
    if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS) {
      return reserveAndReplace(name);
    }
    fail();
    return error == EEXIST ? Placement::NameTaken : Placement::Failed;
  }
  ::unlink(path_.c_str());
  placed_ = true;
  return flushFolder(name) ? Placement::Placed : Placement::Failed;
}

TemporaryFile::Placement TemporaryFile::reserveAndReplace(const fs::path& name) {
  const int reserved = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (reserved < 0) {
    const bool taken = errno == EEXIST;
    fail();
    return taken ? Placement::NameTaken : Placement::Failed;
  }
  ::close(reserved);
  if (replace(name)) {
    return Placement::Placed;
  }
  if (!placed_) {
    ::unlink(name.c_str());
  }
  return Placement::Failed;
}

#endif

}  // namespace vantrel
