// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace vantrel {

namespace {

// How long to wait before looking again at a master that reports a hang-up;
// it should not come while the kept slave is open, but must not spin if it does.
constexpr auto HangUpRetry = std::chrono::milliseconds(20);
// The limit for one writeByte call as a whole, however many times it has to wait for room.
constexpr auto WriteBound = std::chrono::seconds(1);

// Turns a deadline into poll's timeout: -1 waits for ever and 0 only looks. Rounding up matters,
// since 0.4 ms cut down to 0 would make the caller spin until the deadline.
int PollTimeout(std::optional<PseudoTerminal::Clock::time_point> deadline) {
  if (!deadline) {
    return -1;
  }
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(*deadline - PseudoTerminal::Clock::now());
  return static_cast<int>(std::max<long long>(left.count(), 0));
}

// Reads errno, so it has to be called before anything else can overwrite it.
std::string Failure(const char* step) {
  return std::string(step) + ": " + std::strerror(errno);
}

}  // namespace

// Each step needs the one before it. The first that fails leaves its reason in failure_, which
// makes isOpen() false; descriptors opened up to then stay in their members for the destructor to
// close.
PseudoTerminal::PseudoTerminal() {
  std::array<int, 2> wake{};
  // The wake pipe is non-blocking so that interrupt() can never get stuck in its write, even with
  // the pipe full.
  if (::pipe2(wake.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    failure_ = Failure("pipe");
    return;
  }
  wakeRead_ = wake[0];
  wakeWrite_ = wake[1];
  // Without O_NOCTTY the new terminal could become the controlling terminal of this process.
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  std::array<char, 128> name{};
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0 ||
      ::ptsname_r(master_, name.data(), name.size()) != 0) {
    failure_ = Failure("pseudo-terminal");
    return;
  }
  slavePath_ = name.data();
  keptSlave_ = ::open(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios settings{};
  if (keptSlave_ < 0 || ::tcgetattr(keptSlave_, &settings) != 0) {
    failure_ = Failure(name.data());
    return;
  }
  // A slave echoes by default: the timer would hear its own answers.
  ::cfmakeraw(&settings);
  // With a non-blocking master a full line shows up as EAGAIN, which lets writeByte wait with a
  // limit instead of hanging inside write.
  if (::tcsetattr(keptSlave_, TCSANOW, &settings) != 0 ||
      ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK) != 0) {
    failure_ = Failure(name.data());
  }
}

PseudoTerminal::~PseudoTerminal() {
  // A member still at -1 was never opened or, for the master, was closed by hangUp().
  for (int fd : {master_, keptSlave_, wakeRead_, wakeWrite_}) {
    if (fd >= 0) {
      ::close(fd);
    }
  }
}

// The lock is the one hangUp() holds while it changes master_, so other threads may ask at any
// time.
bool PseudoTerminal::isOpen() const {
  std::lock_guard lock(writeMutex_);
  return master_ >= 0 && failure_.empty();
}

std::optional<std::uint8_t> PseudoTerminal::readByte(std::optional<Clock::time_point> deadline) {
  while (master_ >= 0 && !interrupted()) {
    // The wake pipe is polled next to the master, so that interrupt() also ends a wait that has no
    // deadline.
    std::array<pollfd, 2> entries{{{master_, POLLIN, 0}, {wakeRead_, POLLIN, 0}}};
    const int ready = ::poll(entries.data(), entries.size(), PollTimeout(deadline));
    if (ready == 0) {
      return std::nullopt;
    }
    // Nothing is decided here: after a signal the loop polls again with the time that is left, and
    // after a wake its condition ends it.
    if (ready < 0 || entries[1].revents != 0) {
      continue;
    }
    std::uint8_t byte = 0;
    const int error = take(byte);
    if (error == 0) {
      return byte;
    }
    if (error == EAGAIN || error == EINTR) {
      continue;
    }
    // A master that has hung up makes poll return at once, so the delay is spent on the wake pipe
    // instead, where interrupt() can cut it short.
    waitForWake(std::min(Clock::now() + HangUpRetry, deadline.value_or(Clock::time_point::max())));
  }
  return std::nullopt;
}

// 0 when a byte came, else the reason none did (-1: the line ended).
int PseudoTerminal::take(std::uint8_t& byte) {
  std::lock_guard lock(takeMutex_);
  const auto count = ::read(master_, &byte, 1);
  if (count == 1) {
    ++taken_;
    return 0;
  }
  return count < 0 ? errno : -1;
}

// The lock keeps hangUp() from closing the descriptor in the middle of a write, at the price that
// a full line can hold other users of the lock for up to WriteBound. Reading uses a different
// mutex and goes on meanwhile.
bool PseudoTerminal::writeByte(std::uint8_t byte) {
  std::lock_guard lock(writeMutex_);
  const auto deadline = Clock::now() + WriteBound;
  while (master_ >= 0 && !interrupted()) {
    if (::write(master_, &byte, 1) == 1) {
      return true;
    }
    if (errno != EAGAIN && errno != EINTR) {
      return false;
    }
    pollfd entry{master_, POLLOUT, 0};
    // Zero means the deadline has passed with no room on the line. Any other result goes back to
    // the write, which finds out whether there is room now.
    if (::poll(&entry, 1, PollTimeout(deadline)) == 0) {
      return false;
    }
  }
  return false;
}

// A zero or negative duration returns true at once, without looking at the wake pipe.
bool PseudoTerminal::pause(Clock::duration duration) {
  return !waitForWake(Clock::now() + duration);
}

void PseudoTerminal::interrupt() {
  const std::uint8_t wake = 1;
  // The result can be ignored: the write fails for want of room only when the pipe already holds
  // wake bytes. No code reads them out, so the pipe stays readable and the interruption is
  // permanent.
  [[maybe_unused]] const auto written = ::write(wakeWrite_, &wake, 1);
}

bool PseudoTerminal::interrupted() const {
  pollfd entry{wakeRead_, POLLIN, 0};
  return ::poll(&entry, 1, 0) > 0;
}

PseudoTerminal::Intake PseudoTerminal::intake() const {
  // Both locks together keep the master from being closed and a byte from being taken between the
  // look at the line and the count.
  std::scoped_lock lock(writeMutex_, takeMutex_);
  pollfd entry{master_, POLLIN, 0};
  const bool waiting = master_ >= 0 && ::poll(&entry, 1, 0) > 0 && (entry.revents & POLLIN) != 0;
  return {taken_, waiting};
}

// Both locks make sure that no write or take is using the descriptor as it closes, since its
// number could be reused at once. readByte polls the master outside the locks, hence the rule
// about the reading thread. With master_ at -1 later reads and writes return without trying.
void PseudoTerminal::hangUp() {
  std::scoped_lock lock(writeMutex_, takeMutex_);
  if (master_ >= 0) {
    ::close(master_);
    master_ = -1;
  }
}

bool PseudoTerminal::holdProgramOutput(bool held) {
  return keptSlave_ >= 0 && ::tcflow(keptSlave_, held ? TCOOFF : TCOON) == 0;
}

// True when woken before the time given. Waits to the microsecond, so that
// pacing at the line rate does not round each byte up to whole milliseconds.
bool PseudoTerminal::waitForWake(Clock::time_point until) {
  pollfd entry{wakeRead_, POLLIN, 0};
  for (auto left = until - Clock::now(); left > Clock::duration::zero();
       left = until - Clock::now()) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    // ppoll wants whole seconds and the rest in nanoseconds: 1.5 s becomes 1 and 500000000. After
    // a signal the loop works out the remaining time afresh, so interruptions do not lengthen the
    // wait.
    const timespec timeout{static_cast<time_t>(seconds.count()),
                           static_cast<long>((left - seconds) / std::chrono::nanoseconds(1))};
    const int ready = ::ppoll(&entry, 1, &timeout, nullptr);
    if (ready > 0) {
      return true;
    }
    if (ready == 0) {
      return false;
    }
  }
  return false;
}

}  // namespace vantrel
