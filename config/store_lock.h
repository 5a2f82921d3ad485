// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "config/message_text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace vantrel {

// The one program at a time that may change a store: an exclusive lock on
// a file of its own, held while the object lives. The system lets the lock
// go when the program ends, however it ends, so a killed program never
// keeps the store from the next one.
class StoreLock {
 public:
  // Waits up to `bound` for another program to let the lock go.
  StoreLock(const std::filesystem::path& file, std::chrono::milliseconds bound);
  ~StoreLock() { release(); }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  bool held() const { return held_; }
  // Why the lock is not held: the file cannot be opened, or another
  // program kept it past the bound.
  const MessageText& reason() const { return reason_; }

 private:
  enum class Attempt { Locked, Busy, Failed };
  // The OS's part: each sets reason_ when it fails.
  bool open(const std::filesystem::path& file);
  Attempt tryLock(const std::filesystem::path& file);
  void release();

  bool held_ = false;
  MessageText reason_;
#ifdef _WIN32
  HANDLE handle_ = INVALID_HANDLE_VALUE;
#else
  int fd_ = -1;
#endif
};

}  // namespace vantrel
