// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <memory>
#include <thread>

#include "config/file_outcome.h"
#include "link/serial_port.h"

namespace vantrel {

struct SerialPort::FoundSettings {
  termios settings{};
};

namespace {

using Clock = std::chrono::steady_clock;

// "ComN" (any case, N from 1) is the N-th serial port, as users of the
// timer know their ports.
std::optional<unsigned> ComPortNumber(const std::string& name) {
  if (name.size() <= 3) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    if (std::tolower(static_cast<unsigned char>(name[i])) != "com"[i]) {
      return std::nullopt;
    }
  }
  unsigned number = 0;
  const char* last = name.data() + name.size();
  const auto [end, error] = std::from_chars(name.data() + 3, last, number);
  if (error != std::errc() || end != last || number == 0) {
    return std::nullopt;
  }
  return number;
}

PortOpenFault FaultOf(int error) {
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return PortOpenFault::Missing;
    case EBUSY:
      return PortOpenFault::Busy;
    case EACCES:
    case EPERM:
      return PortOpenFault::Denied;
    default:
      return PortOpenFault::Other;
  }
}

// Raw 8N1 at 9600 baud without parity checking or flow control, whatever
// the last program on the port left: XON/XOFF either way would swallow or
// inject bytes 0x11 and 0x13, and hardware handshaking would wait on lines
// the timer does not drive. The modem lines stay as the driver had them. The
// descriptor stays non-blocking: another reader of the same terminal may
// take a byte between poll() and read(), and a read must then not wait for
// ever.
bool ApplyLineSettings(int fd, termios settings) {
  settings.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                             ICRNL | IXON | IXOFF | IXANY | INPCK);
  settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  settings.c_cflag |= CS8 | CREAD;
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  return ::cfsetispeed(&settings, B9600) == 0 && ::cfsetospeed(&settings, B9600) == 0 &&
         ::tcsetattr(fd, TCSANOW, &settings) == 0;
}

// The lock, or false with errno set. A keeper whose program died in an
// exchange holds it shared while the timer gives that exchange up: the
// line is then ours to wait for, not busy. A holder that talks holds it
// exclusive.
bool LockLine(int fd) {
  constexpr auto Poll = std::chrono::milliseconds(10);
  const auto deadline =
      Clock::now() + std::chrono::milliseconds(SerialPort::SettleAfterFailureMilliseconds +
                                               SerialPort::DrainBoundMilliseconds);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) {
      return false;
    }
    const bool settling = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    ::flock(fd, LOCK_UN);
    if (!settling || Clock::now() >= deadline) {
      errno = EBUSY;
      return false;
    }
    std::this_thread::sleep_for(Poll);
  }
  return true;
}

// The events that came before the deadline, 0 when none did.
short WaitUntil(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    if (ready > 0) {
      return entry.revents;
    }
    if (ready == 0) {
      return 0;
    }
    if (errno != EINTR) {
      return POLLERR;
    }
  }
}

}  // namespace

SerialPort::SerialPort() = default;

SerialPort::~SerialPort() {
  close();
}

std::string SerialPort::DeviceName(const std::string& portName) {
  if (portName.find('/') != std::string::npos) {
    return portName;
  }
  if (const auto number = ComPortNumber(portName)) {
    return "/dev/ttyS" + std::to_string(*number - 1);
  }
  return "/dev/" + portName;
}

PortOpenOutcome SerialPort::open(const std::string& portName) {
  close();
  portName_ = portName;
  const std::string device = DeviceName(portName);
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Only the terminal's exclusive flag refuses an open as busy; the lock
    // below refuses it later.
    const int error = errno;
    return Failed(portName, error == EBUSY ? PortOpenFault::Flagged : FaultOf(error),
                  SystemReason(error));
  }
  // The lock is what keeps a second program off the line even when it runs
  // as root, which TIOCEXCL does not stop. It goes first, so that a loser
  // never touches the exclusive flag of the holder.
  if (!LockLine(fd)) {
    const int error = errno;
    ::close(fd);
    return Failed(portName, FaultOf(error), SystemReason(error));
  }
  // The keeper is there before the flag is: a program killed at any moment
  // after the flag went up leaves someone to take it down.
  keeper_.keep(fd);
  if (::ioctl(fd, TIOCEXCL) != 0) {
    const int error = errno;
    keeper_.release();
    ::close(fd);
    return Failed(portName, FaultOf(error), SystemReason(error));
  }
  auto found = std::make_unique<FoundSettings>();
  if (::tcgetattr(fd, &found->settings) != 0 || !ApplyLineSettings(fd, found->settings)) {
    const int error = errno;
    ::ioctl(fd, TIOCNXCL);
    keeper_.release();
    ::close(fd);
    return Failed(portName, FaultOf(error), SystemReason(error));
  }
  fd_ = fd;
  foundSettings_ = std::move(found);
  endFrame();
  lastHeard_ = Clock::now();
  readTimeoutConstant_ = DefaultReadTimeoutConstant;
  failureReason_.clear();
  return {true, {}, {}};
}

void SerialPort::close() {
  if (fd_ < 0) {
    return;
  }
  // The next command may come from another process the moment this one
  // lets go: it must not reach the timer while it still stores our last
  // byte.
  waitForWriteHold();
  // As every serial program does: a terminal named as the port echoes and
  // edits lines again, and any port has back the speed it had before us.
  ::tcsetattr(fd_, TCSANOW, &foundSettings_->settings);
  foundSettings_.reset();
  // Another program may hold the same tty open (a terminal, a simulator);
  // it must not be left unable to reopen it.
  ::ioctl(fd_, TIOCNXCL);
  keeper_.release();
  ::close(fd_);
  fd_ = -1;
}

bool SerialPort::isOpen() const {
  return fd_ >= 0;
}

void SerialPort::setReadTimeoutConstant(int milliseconds) {
  readTimeoutConstant_ = milliseconds;
}

std::optional<std::uint8_t> SerialPort::readByte() {
  timedOut_ = false;
  heldUp_ = false;
  if (fd_ < 0) {
    failureReason_ = "the port is not open";
    return std::nullopt;
  }
  const auto deadline =
      Clock::now() + std::chrono::milliseconds(readTimeoutConstant_ + ReadTimeoutMultiplier);
  while (WaitUntil(fd_, POLLIN, deadline) != 0) {
    std::uint8_t byte = 0;
    const ssize_t count = ::read(fd_, &byte, 1);
    if (count == 1) {
      lastHeard_ = Clock::now();
      return byte;
    }
    if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
      failureReason_ = count == 0 ? "the line was hung up" : SystemReason(errno);
      return std::nullopt;
    }
    if (Clock::now() >= deadline) {
      break;
    }
  }
  failureReason_ = "timed out";
  timedOut_ = true;
  return std::nullopt;
}

bool SerialPort::write(std::span<const std::uint8_t> bytes) {
  timedOut_ = false;
  heldUp_ = false;
  if (fd_ < 0) {
    failureReason_ = "the port is not open";
    return false;
  }
  waitForWriteHold();
  // The driver nearly always has room: waiting for it only when it has
  // none keeps each byte of a write's 10 ms rhythm to one call. Inside a
  // frame the look at the clock comes right before each byte is handed
  // over, after whatever waited before it.
  const auto deadline = Clock::now() + std::chrono::milliseconds(WriteTimeoutConstant);
  while (!bytes.empty()) {
    const LineClock::Duration lookedAt = LineClock::now();
    const auto frameLeft = frameTimeLeft(lookedAt);
    if (frameLeft && frameLeft->count() <= 0) {
      return failHeldUp();
    }
    const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
    if (count > 0) {
      bytesHandedOver(lookedAt);
      bytes = bytes.subspan(static_cast<std::size_t>(count));
      continue;
    }
    if (count < 0 && errno != EINTR && errno != EAGAIN) {
      failureReason_ = SystemReason(errno);
      return false;
    }
    const auto until = frameLeft ? std::min(deadline, Clock::now() + *frameLeft) : deadline;
    if (Clock::now() >= until || WaitUntil(fd_, POLLOUT, until) == 0) {
      failureReason_ = "timed out";
      timedOut_ = true;
      abandonFrame();
      return false;
    }
  }
  return true;
}

}  // namespace vantrel
