// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "config/file_outcome.h"
#include "config/plain_file.h"
#include "config/printable_text.h"
#include "config/store_lock.h"

namespace vantrel {

namespace {

// Outside the class, so that the text is gathered under the layer's own
// context, where the windows look its translation up.
MessageText CannotLock(const std::filesystem::path& file, int error) {
  return MessageText(VANTREL_TEXT("cannot lock %1: %2"),
                     {PrintablePath(file), SystemReason(error)});
}

}  // namespace

// Without blocking and without following a link: a pipe or a device put in
// its place must neither hang the save nor be written through.
bool StoreLock::open(const std::filesystem::path& file) {
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    reason_ = MessageText::Verbatim(PrintablePath(file) + ": ") + SystemWords(errno);
    return false;
  }
  struct stat status {};
  if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
    std::error_code ignored;
    reason_ = MessageText::Verbatim(PrintablePath(file) + ": ") +
              NotAPlainFile(std::filesystem::symlink_status(file, ignored));
    release();
    return false;
  }
  return true;
}

StoreLock::Attempt StoreLock::tryLock(const std::filesystem::path& file) {
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      return Attempt::Busy;
    }
    if (errno != EINTR) {
      reason_ = CannotLock(file, errno);
      return Attempt::Failed;
    }
  }
  return Attempt::Locked;
}

// Closing the descriptor lets the lock go.
void StoreLock::release() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  held_ = false;
}

}  // namespace vantrel
