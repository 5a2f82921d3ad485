// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <vector>

#include "link/timer_protocol.h"
#include "tests/device_name_test.h"
#include "tests/link/timer_link_fixture.h"

extern "C" int poll(pollfd* entries, nfds_t count, int timeout);

using namespace vantrel;

namespace {

INSTANTIATE_TEST_SUITE_P(
    PortNames, DeviceNameTest,
    ::testing::Values(NamingCase{"Com1", "/dev/ttyS0"}, NamingCase{"Com3", "/dev/ttyS2"},
                      NamingCase{"COM3", "/dev/ttyS2"}, NamingCase{"cOm12", "/dev/ttyS11"},
                      NamingCase{"ttyUSB0", "/dev/ttyUSB0"}, NamingCase{"/dev/pts/4", "/dev/pts/4"},
                      NamingCase{"./port", "./port"}, NamingCase{"Com0", "/dev/Com0"},
                      NamingCase{"Com", "/dev/Com"}, NamingCase{"Com1a", "/dev/Com1a"},
                      NamingCase{"Com-1", "/dev/Com-1"}, NamingCase{"Comport", "/dev/Comport"},
                      NamingCase{"Com99999999999999999999", "/dev/Com99999999999999999999"},
                      NamingCase{"xCom1", "/dev/xCom1"}));

// Whether the tty behind the path is in exclusive mode, asked through a
// descriptor of our own (root may open it even then).
bool IsExclusive(const std::string& device) {
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  int exclusive = -1;
  ::ioctl(fd, TIOCGEXCL, &exclusive);
  ::close(fd);
  return exclusive == 1;
}

// The other reader of the terminal, made to come in at the worst moment:
// while set on a thread, every poll() there that finds a byte waiting lets
// this descriptor read it before poll() returns. poll() is this program's
// own, so the port's code calls it instead of the C library's.
thread_local int readerAfterPoll = -1;
std::atomic<int> bytesTakenAfterPoll{0};
// While set on a thread, the time and time-out of each poll() there.
struct PollCall {
  std::chrono::steady_clock::time_point at;
  int timeout = 0;
};
thread_local std::vector<PollCall>* pollCalls = nullptr;

class SerialPortTest : public TimerLinkTest {};

TEST_F(SerialPortTest, AMissingDeviceFailsWithTheSystemsReason) {
  const PortOpenOutcome outcome = port_.open("ttyVantrelNoSuchPort");
  EXPECT_FALSE(outcome.opened);
  EXPECT_EQ(outcome.reason, "No such file or directory");
  EXPECT_EQ(outcome.fault, PortOpenFault::Missing);
  // The ports that are there come with it; this machine may have none.
  EXPECT_EQ(outcome.advice.english().rfind("ttyVantrelNoSuchPort is not there", 0), 0u)
      << outcome.advice.english();
  EXPECT_FALSE(port_.isOpen());
}

TEST_F(SerialPortTest, AFileThatIsNoTerminalDoesNotOpen) {
  const auto path = std::filesystem::temp_directory_path() / "vantrel-not-a-tty";
  std::ofstream(path) << "x";
  const PortOpenOutcome outcome = port_.open(path.string());
  std::filesystem::remove(path);
  EXPECT_FALSE(outcome.opened);
  EXPECT_EQ(outcome.reason, "Inappropriate ioctl for device");
  EXPECT_FALSE(port_.isOpen());
}

TEST_F(SerialPortTest, APortHeldByAnotherOpenIsBusyAndSendsNothing) {
  SerialPort holder;
  ASSERT_TRUE(holder.open(timer_.devicePath()).opened);

  const PortOpenOutcome second = port_.open(timer_.devicePath());
  EXPECT_FALSE(second.opened);
  EXPECT_EQ(second.reason, "Device or resource busy");
  EXPECT_FALSE(StartCommand(port_, TimerCommand::ServoPositions, ReplyTimeout::ServoPositions));

  // The holder still owns the line, and nothing of the refused port got on it.
  ASSERT_TRUE(SendManualConfigOff(holder));
  holder.close();
  EXPECT_EQ(recorded(1).received, std::vector<std::uint8_t>{TimerCommand::ManualConfigOff});
  EXPECT_EQ(timer_.receivedBytes().size(), 1u);
}

TEST_F(SerialPortTest, ClosingReleasesTheLineForTheNextOpen) {
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(port_.open(timer_.devicePath()).opened) << round;
    EXPECT_TRUE(IsExclusive(timer_.devicePath()));
    port_.close();
    // A terminal that others hold open must not stay exclusive behind us.
    EXPECT_FALSE(IsExclusive(timer_.devicePath()));
  }
}

TEST_F(SerialPortTest, OpeningAgainClosesTheHandleStillHeld) {
  ASSERT_TRUE(port_.open(timer_.devicePath()).opened);
  const DescriptorTable whileOpen = OpenDescriptors();
  const PortOpenOutcome again = port_.open(timer_.devicePath());
  EXPECT_TRUE(again.opened) << again.reason;
  EXPECT_EQ(DescriptorsOpenedSince(whileOpen), std::vector<std::string>{});
  port_.close();
  port_.close();
}

TEST_F(SerialPortTest, AClosedPortNeitherReadsNorWrites) {
  const std::uint8_t byte = 'Z';
  EXPECT_FALSE(port_.readByte());
  EXPECT_EQ(port_.failureReason(), "the port is not open");
  EXPECT_FALSE(port_.write(std::span<const std::uint8_t>(&byte, 1)));
  EXPECT_EQ(port_.failureReason(), "the port is not open");
  // A port that was open and closed again is as closed as one never opened.
  ASSERT_TRUE(port_.open(timer_.devicePath()).opened);
  port_.close();
  EXPECT_FALSE(port_.write(std::span<const std::uint8_t>(&byte, 1)));
  EXPECT_EQ(port_.failureReason(), "the port is not open");
  EXPECT_TRUE(timer_.waitUntilIdle(Bound));
  EXPECT_TRUE(timer_.receivedBytes().empty());
}

// A byte later than the read constant is not taken by that read; a read with
// a longer constant still finds it.
TEST_F(SerialPortTest, AReadWaitsNoLongerThanItsConstant) {
  timer_.setFaults({.echoDelay = std::chrono::milliseconds(300)});
  exchange([](SerialPort& port) {
    const std::uint8_t command = 'o';
    EXPECT_TRUE(port.write(std::span<const std::uint8_t>(&command, 1)));
    port.setReadTimeoutConstant(30);
    EXPECT_FALSE(port.readByte());
    EXPECT_EQ(port.failureReason(), "timed out");
    port.setReadTimeoutConstant(1000);
    EXPECT_EQ(port.readByte(), std::optional<std::uint8_t>('o'));
    return true;
  });
}

TEST_F(SerialPortTest, TheDrainThrowsAwayWhatIsWaiting) {
  for (std::uint8_t byte : {0x11, 0x13, 0x72, 0x00}) {
    ASSERT_TRUE(timer_.putStrayByte(byte));
  }
  exchange([](SerialPort& port) {
    EXPECT_TRUE(port.DrainInput());
    port.setReadTimeoutConstant(SerialPort::DrainReadTimeoutConstant);
    EXPECT_FALSE(port.readByte());
    return true;
  });
}

// The quiet before a command counts from the last byte heard: just after a
// byte the drain waits the whole quiet time, after a read that found the
// line silent for longer it only looks.
TEST_F(SerialPortTest, TheDrainCountsTheQuietSinceTheLastByteHeard) {
  using std::chrono::milliseconds;
  ASSERT_TRUE(port_.open(timer_.devicePath()).opened);
  ASSERT_TRUE(timer_.putStrayByte(0x42));
  const auto beforeHearing = std::chrono::steady_clock::now();
  ASSERT_TRUE(port_.readByte());
  std::vector<PollCall> calls;
  pollCalls = &calls;
  EXPECT_TRUE(port_.DrainInput());
  pollCalls = nullptr;
  ASSERT_FALSE(calls.empty());
  const auto sinceHeard = std::chrono::ceil<milliseconds>(calls.front().at - beforeHearing).count();
  EXPECT_GE(calls.front().timeout, SerialPort::DrainReadTimeoutConstant +
                                       SerialPort::ReadTimeoutMultiplier - sinceHeard - 1);

  port_.setReadTimeoutConstant(2 * SerialPort::DrainReadTimeoutConstant);
  ASSERT_FALSE(port_.readByte());
  calls.clear();
  pollCalls = &calls;
  EXPECT_TRUE(port_.DrainInput());
  pollCalls = nullptr;
  ASSERT_FALSE(calls.empty());
  EXPECT_LE(calls.front().timeout, SerialPort::ReadTimeoutMultiplier + 1);
  port_.close();
}

TEST_F(SerialPortTest, ALineThatKeepsTalkingIsNoTimerToTalkTo) {
  for (int i = 0; i < 2 * SerialPort::DrainBoundBytes; ++i) {
    ASSERT_TRUE(timer_.putStrayByte(0x55));
  }
  EXPECT_FALSE(exchange([](SerialPort& port) {
    return StartCommand(port, TimerCommand::ReadBlock, ReplyTimeout::ReadBlock);
  }));
  // The command never went out after the babble: the next exchange is the
  // first thing the timer hears.
  exchange([](SerialPort& port) { return SendManualConfigOff(port); });
  EXPECT_EQ(recorded(1).command, TimerCommand::ManualConfigOff);
  EXPECT_EQ(timer_.receivedBytes().size(), 1u);
}

// Another program that holds the same terminal open may take a byte between
// the port's wait for it and its read; the read must still end with its
// time-out instead of waiting for the next byte for ever.
TEST_F(SerialPortTest, AByteTakenByAnotherReaderLeavesTheReadBounded) {
  const int other = ::open(timer_.devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(other, 0);
  ASSERT_TRUE(port_.open(timer_.devicePath()).opened);
  port_.setReadTimeoutConstant(50);
  ASSERT_TRUE(timer_.putStrayByte(0x42));
  auto read = std::async(std::launch::async, [&] {
    readerAfterPoll = other;
    const auto byte = port_.readByte();
    readerAfterPoll = -1;
    return byte;
  });
  if (read.wait_for(std::chrono::seconds(3)) == std::future_status::ready) {
    EXPECT_FALSE(read.get());
    EXPECT_TRUE(port_.timedOut());
  } else {
    ADD_FAILURE() << "the read still waits after another reader took its byte";
    ASSERT_TRUE(timer_.putStrayByte(0x42));
    read.wait();
  }
  EXPECT_EQ(bytesTakenAfterPoll.load(), 1);
  port_.close();
  ::close(other);
}

// Whatever the last program on the terminal left there, the port talks raw
// 8N1 without any flow control: XON/XOFF would eat or add 0x11 and 0x13.
TEST_F(SerialPortTest, OpeningClearsTheFlowControlAnotherProgramLeft) {
  const int other = ::open(timer_.devicePath().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(other, 0);
  termios left{};
  ASSERT_EQ(::tcgetattr(other, &left), 0);
  left.c_iflag |= IXON | IXOFF | IXANY;
  left.c_cflag |= CRTSCTS;
  ASSERT_EQ(::tcsetattr(other, TCSANOW, &left), 0);
  ASSERT_TRUE(port_.open(timer_.devicePath()).opened);
  termios now{};
  ASSERT_EQ(::tcgetattr(other, &now), 0);
  port_.close();
  ::close(other);
  EXPECT_EQ(now.c_iflag & (IXON | IXOFF | IXANY), 0u);
  EXPECT_EQ(now.c_cflag & CRTSCTS, 0u);
}

bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && ::cfgetispeed(&a) == ::cfgetispeed(&b) &&
         ::cfgetospeed(&a) == ::cfgetospeed(&b) &&
         std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc));
}

// A terminal named as the port, as a fresh one starts (echoing, editing
// lines) and at a speed of its own: it has them all back once the port is
// closed, and had the timer's settings only while it was open.
TEST_F(SerialPortTest, ClosingGivesATerminalItsOwnSettingsBack) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string terminal = ::ptsname(master);
  const int user = ::open(terminal.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(user, 0);
  termios own{};
  ASSERT_EQ(::tcgetattr(user, &own), 0);
  ASSERT_EQ(::cfsetspeed(&own, B38400), 0);
  ASSERT_EQ(::tcsetattr(user, TCSANOW, &own), 0);
  ASSERT_EQ(::tcgetattr(user, &own), 0);
  ASSERT_NE(own.c_lflag & ECHO, 0u);

  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(port_.open(terminal).opened) << round;
    termios during{};
    ASSERT_EQ(::tcgetattr(user, &during), 0);
    port_.close();
    EXPECT_EQ(during.c_lflag & (ECHO | ICANON), 0u) << round;
    EXPECT_EQ(::cfgetospeed(&during), static_cast<speed_t>(B9600)) << round;
    termios after{};
    ASSERT_EQ(::tcgetattr(user, &after), 0);
    EXPECT_TRUE(SameSettings(after, own)) << round;
  }
  ::close(user);
  ::close(master);
}

}  // namespace

extern "C" int poll(pollfd* entries, nfds_t count, int timeout) {
  if (pollCalls) {
    pollCalls->push_back({std::chrono::steady_clock::now(), timeout});
  }
  const timespec wait{timeout / 1000, (timeout % 1000) * 1000000L};
  const int ready = ::ppoll(entries, count, timeout < 0 ? nullptr : &wait, nullptr);
  std::uint8_t byte = 0;
  if (ready > 0 && readerAfterPoll >= 0 && ::read(readerAfterPoll, &byte, 1) == 1) {
    ++bytesTakenAfterPoll;
  }
  return ready;
}
