// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/printable_text.h"
#include "config/store_lock.h"
#include "config/windows_words.h"

namespace vantrel {

namespace {

std::string LastError() {
  return WindowsWords(GetLastError());
}

// Outside the class, so that the text is gathered under the layer's own
// context, where the windows look its translation up.
MessageText CannotLock(const std::filesystem::path& file) {
  return MessageText(VANTREL_TEXT("cannot lock %1: %2"), {PrintablePath(file), LastError()});
}

}  // namespace

// Others may open the file as well; only the lock is exclusive.
bool StoreLock::open(const std::filesystem::path& file) {
  handle_ = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle_ == INVALID_HANDLE_VALUE) {
    reason_ = MessageText::Verbatim(PrintablePath(file) + ": " + LastError());
    return false;
  }
  return true;
}

StoreLock::Attempt StoreLock::tryLock(const std::filesystem::path& file) {
  OVERLAPPED whole{};
  if (LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
    return Attempt::Locked;
  }
  if (GetLastError() == ERROR_LOCK_VIOLATION) {
    return Attempt::Busy;
  }
  reason_ = CannotLock(file);
  return Attempt::Failed;
}

// Closing the handle lets the lock go.
void StoreLock::release() {
  if (handle_ != INVALID_HANDLE_VALUE) {
    CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }
  held_ = false;
}

}  // namespace vantrel
