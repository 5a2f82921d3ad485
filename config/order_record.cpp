// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/order_record.h"

#include <cerrno>
#include <span>
#include <system_error>

#include "config/plain_file.h"
#include "config/printable_text.h"
#include "config/temporary_file.h"

#ifdef _WIN32
#include <windows.h>

#include "config/windows_words.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantrel {

namespace fs = std::filesystem;

namespace {

FileOutcome Refused(const fs::path& path, const MessageText& why) {
  return {FileStatus::Failed, MessageText::Verbatim(PrintablePath(path) + ": ") + why};
}

// Its leading dot keeps the record out of sight elsewhere; Explorer and the
// file choosers on Windows go by the file's hidden attribute instead, which
// a record renamed into place does not inherit from the one it replaces.
void Hide([[maybe_unused]] const fs::path& file) {
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN) == 0) {
    SetFileAttributesW(file.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
  }
#endif
}

FileOutcome TooLarge(const fs::path& path) {
  return Refused(
      path, MessageText::Counted(
                VANTREL_COUNTED_TEXT("it holds more than %1 bytes, far more than a "
                                     "record of the order ever does"),
                PluralCount(OrderRecord::MostBytes), {std::to_string(OrderRecord::MostBytes)}));
}

FileOutcome NotPlain(const fs::path& path) {
  std::error_code ignored;
  return Refused(path, NotAPlainFile(fs::status(path, ignored)));
}

#ifdef _WIN32

std::string LastError() {
  return WindowsWords(GetLastError());
}

// Shared for deletion as well: a save in another program may put its new
// record in this one's place while it is read.
FileOutcome ReadOpened(HANDLE file, const fs::path& path, std::string& text) {
  if (GetFileType(file) != FILE_TYPE_DISK) {
    return NotPlain(path);
  }
  text.resize(OrderRecord::MostBytes + 1);
  std::size_t held = 0;
  while (held < text.size()) {
    DWORD got = 0;
    if (!ReadFile(file, text.data() + held, static_cast<DWORD>(text.size() - held), &got,
                  nullptr)) {
      return Refused(path, MessageText::Verbatim(LastError()));
    }
    if (got == 0) {
      break;
    }
    held += got;
  }
  text.resize(held);
  return held > OrderRecord::MostBytes ? TooLarge(path) : FileOutcome{};
}

FileOutcome ReadWhole(const fs::path& path, std::string& text) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND ? FileOutcome{}
                                         : Refused(path, MessageText::Verbatim(LastError()));
  }
  const FileOutcome outcome = ReadOpened(file, path, text);
  CloseHandle(file);
  return outcome;
}

#else

// Without blocking: a pipe in the record's place would otherwise hold the
// save, and whoever waits on it, until someone writes into it.
FileOutcome ReadOpened(int fd, const fs::path& path, std::string& text) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    return Refused(path, SystemWords(errno));
  }
  if (!S_ISREG(status.st_mode)) {
    return NotPlain(path);
  }
  if (static_cast<std::uintmax_t>(status.st_size) > OrderRecord::MostBytes) {
    return TooLarge(path);
  }
  text.resize(OrderRecord::MostBytes + 1);
  std::size_t held = 0;
  while (held < text.size()) {
    const ssize_t got = ::read(fd, text.data() + held, text.size() - held);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return Refused(path, SystemWords(errno));
    }
    if (got == 0) {
      break;
    }
    held += static_cast<std::size_t>(got);
  }
  text.resize(held);
  return held > OrderRecord::MostBytes ? TooLarge(path) : FileOutcome{};
}

FileOutcome ReadWhole(const fs::path& path, std::string& text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return errno == ENOENT ? FileOutcome{} : Refused(path, SystemWords(errno));
  }
  const FileOutcome outcome = ReadOpened(fd, path, text);
  ::close(fd);
  return outcome;
}

#endif

}  // namespace

// A line without its end is never trusted: it is what a save cut short
// (a full disk, a kill) left of its name.
FileOutcome OrderRecord::read() {
  positions_.clear();
  std::string text;
  if (FileOutcome outcome = ReadWhole(path_, text); !outcome.done()) {
    return outcome;
  }
  std::size_t position = 0;
  for (std::size_t start = 0, end = 0; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    if (end > start) {
      positions_[text.substr(start, end - start)] = ++position;
    }
  }
  return {};
}

std::size_t OrderRecord::positionOf(const std::string& name) const {
  const auto found = positions_.find(name);
  return found == positions_.end() ? 0 : found->second;
}

// A new record takes the old one's name, as a saved file does: a full disk
// leaves the old record as it was, never a half line to glue the next
// name onto.
FileOutcome OrderRecord::write(const std::vector<std::string>& names) const {
  std::string text;
  for (const std::string& name : names) {
    text += name;
    text += '\n';
  }
  TemporaryFile temporary(path_.parent_path());
  if (!temporary.isOpen() ||
      !temporary.write(
          std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) ||
      !temporary.close() || !temporary.replace(path_)) {
    return {FileStatus::Failed, temporary.reason()};
  }
  Hide(path_);
  return {};
}

}  // namespace vantrel
