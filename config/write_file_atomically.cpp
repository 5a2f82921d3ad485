// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/write_file_atomically.h"

#include <cerrno>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vantrel {

namespace fs = std::filesystem;

namespace {

// The new file beside the target; it goes away again unless it took the
// target's name.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& target);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool isOpen() const;
  const fs::path& path() const { return path_; }
  const std::string& reason() const { return reason_; }
  bool write(std::span<const std::uint8_t> bytes);
  // Flushes the bytes to the disk and closes the file.
  bool close();
  bool replace(const fs::path& target);

 private:
  enum class Creation { Created, NameTaken, Failed };
  Creation create(const fs::path& candidate);
  void fail();
  void release();

  fs::path path_;
  std::string reason_;
  bool replaced_ = false;
#ifdef _WIN32
  HANDLE handle_ = INVALID_HANDLE_VALUE;
#else
  int fd_ = -1;
#endif
};

TemporaryFile::TemporaryFile(const fs::path& target) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    fs::path candidate = target;
    candidate += ".part-" + std::to_string(random());
    if (create(candidate) != Creation::NameTaken) {
      return;
    }
  }
}

TemporaryFile::~TemporaryFile() {
  release();
  if (!path_.empty() && !replaced_) {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
}

#ifdef _WIN32

void TemporaryFile::fail() {
  reason_ = std::system_category().message(static_cast<int>(GetLastError()));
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
  replaced_ = true;
  return true;
}

#else

void TemporaryFile::fail() {
  reason_ = SystemReason(errno);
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

// The folder is flushed too, so that the new name survives a power cut.
bool TemporaryFile::replace(const fs::path& target) {
  if (::rename(path_.c_str(), target.c_str()) != 0) {
    fail();
    return false;
  }
  replaced_ = true;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}

#endif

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
    return {FileStatus::Failed, SystemReason(errno)};
  }
  return {};
}

// Only a plain file that this user may write is replaced: the name of a
// folder or a device, or a read-only file, is no place to save into.
FileOutcome inspect(const fs::path& target, std::size_t headSize, FileTail tail,
                    ExistingFile& existing) {
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (!fs::exists(status)) {
    return {};
  }
  if (!fs::is_regular_file(status)) {
    return {FileStatus::NotOpened, {}};
  }
  errno = 0;
  std::fstream file(target, std::ios::in | std::ios::out | std::ios::binary);
  if (!file.is_open()) {
    return {FileStatus::NotOpened, SystemReason(errno)};
  }
  existing.exists = true;
  existing.permissions = status.permissions();
  const std::uintmax_t size = fs::file_size(target, error);
  if (error) {
    return {FileStatus::Failed, error.message()};
  }
  return tail == FileTail::Keep ? readTail(file, size, headSize, existing) : FileOutcome{};
}

// A symbolic link goes on naming the file it named: the new file takes the
// place of the link's target, not of the link.
fs::path followLink(const fs::path& path, std::error_code& error) {
  std::error_code ignored;
  return fs::is_symlink(path, ignored) ? fs::canonical(path, error) : path;
}

}  // namespace

FileOutcome WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes,
                                FileTail tail) {
  std::error_code error;
  const fs::path target = followLink(path, error);
  if (error) {
    return {FileStatus::NotOpened, error.message()};
  }
  ExistingFile existing;
  if (FileOutcome seen = inspect(target, bytes.size(), tail, existing); !seen.done()) {
    return seen;
  }
  TemporaryFile temporary(target);
  if (!temporary.isOpen()) {
    return {FileStatus::NotOpened, temporary.reason()};
  }
  if (existing.exists) {
    fs::permissions(temporary.path(), existing.permissions, error);
    if (error) {
      return {FileStatus::Failed, error.message()};
    }
  }
  if (!temporary.write(bytes) || !temporary.write(existing.tail) || !temporary.close() ||
      !temporary.replace(target)) {
    return {FileStatus::Failed, temporary.reason()};
  }
  return {};
}

}  // namespace vantrel
