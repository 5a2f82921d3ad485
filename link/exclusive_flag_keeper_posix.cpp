// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/exclusive_flag_keeper.h"

#include <fcntl.h>
#include <signal.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>

#include "link/serial_port.h"

namespace vantrel {

namespace {

void CloseRange(unsigned first, unsigned last) {
  if (first > last) {
    return;
  }
  if (::close_range(first, last, 0) != 0) {
    for (unsigned fd = first; fd <= last && fd < 4096; ++fd) {
      ::close(static_cast<int>(fd));
    }
  }
}

// Whatever else the program holds (the other end of a terminal, a file
// being written) must end when the program lets go of it, not when the
// keeper does.
void CloseAllBut(int first, int second) {
  unsigned next = 3;
  for (const int kept : {std::min(first, second), std::max(first, second)}) {
    const auto keptAt = static_cast<unsigned>(kept);
    if (keptAt >= next) {
      CloseRange(next, keptAt - 1);
      next = keptAt + 1;
    }
  }
  CloseRange(next, ~0U);
}

// From the moment the program was found gone, which is no earlier than its
// last byte, for as long as the timer waits for the next byte of a frame.
void WaitForTheTimerToGiveUp() {
  constexpr long Settle = SerialPort::SettleAfterFailureMilliseconds;
  timespec until{};
  ::clock_gettime(CLOCK_MONOTONIC, &until);
  until.tv_sec += Settle / 1000;
  until.tv_nsec += (Settle % 1000) * 1000000L;
  if (until.tv_nsec >= 1000000000L) {
    until.tv_sec += 1;
    until.tv_nsec -= 1000000000L;
  }
  while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

// Runs in the forked child of a program that may have threads: only calls
// that are safe after fork, and no return. Stop signals are for the program
// (Ctrl-C reaches the whole process group); the keeper waits for its end.
[[noreturn]] void KeepFlag(int fd, int pipe) {
  CloseAllBut(fd, pipe);
#ifdef __linux__
  // Named, so that the search for whoever holds a busy port passes it by.
  ::prctl(PR_SET_NAME, ExclusiveFlagKeeperName);
#endif
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    ::signal(signal, SIG_IGN);
  }
  char nothing = 0;
  while (::read(pipe, &nothing, 1) < 0 && errno == EINTR) {
  }
  // Only the program's end comes this far: release() ends the keeper
  // outright. The lock turns shared before the flag goes, so that whoever
  // opens next waits for the timer rather than call the port busy.
  ::flock(fd, LOCK_SH);
  ::ioctl(fd, TIOCNXCL);
  WaitForTheTimerToGiveUp();
  ::_exit(0);
}

}  // namespace

void ExclusiveFlagKeeper::keep(int fd) {
  release();
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    return;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ends[1]);
    KeepFlag(fd, ends[0]);
  }
  ::close(ends[0]);
  if (pid < 0) {
    ::close(ends[1]);
    return;
  }
  pid_ = pid;
  pipe_ = ends[1];
}

void ExclusiveFlagKeeper::release() {
  if (pid_ < 0) {
    return;
  }
  // Ended rather than told: a word written to a keeper that someone killed
  // meanwhile would end this program with SIGPIPE. The pipe is still open
  // while the signal lands, so the keeper never takes it for our end.
  ::kill(pid_, SIGKILL);
  ::close(pipe_);
  pipe_ = -1;
  while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

}  // namespace vantrel
