// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/image_transfer.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "link/timer_protocol.h"
#include "tests/link/timer_link_fixture.h"
#include "tests/test_images.h"

using namespace vantrel;
using std::chrono::milliseconds;

namespace {

// Puts the terminal back into the cooked mode a fresh terminal starts in,
// which translates line ends, strips the eighth bit and takes XON/XOFF and
// signal characters for itself.
void MakeCooked(const std::string& device) {
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY);
  termios settings{};
  ::tcgetattr(fd, &settings);
  settings.c_iflag |= ICRNL | IXON | ISTRIP | BRKINT;
  settings.c_oflag |= OPOST | ONLCR;
  settings.c_lflag |= ICANON | ISIG | ECHO | IEXTEN;
  ::tcsetattr(fd, TCSANOW, &settings);
  ::close(fd);
}

class ImageTransferTest : public TimerLinkTest {
 protected:
  using TimerLinkTest::TimerLinkTest;

  // Reads the whole image, noting each address that came; the image starts
  // as `image_`.
  TransferResult readWholeImage(std::vector<int>& reported) {
    return exchange([&](SerialPort& port) {
      return ReadBlock(port, image_, WholeImage, [&](int address) { reported.push_back(address); });
    });
  }

  TimerImage image_ = Patterned(1);
};

TEST_F(ImageTransferTest, ReadsTheWholeImageReportingEachAddressInTurn) {
  timer_.setEeprom(Patterned(100));
  std::vector<int> reported;
  const TransferResult result = exchange([&](SerialPort& port) {
    return ReadBlock(port, image_, WholeImage, [&](int address) { reported.push_back(address); });
  });
  EXPECT_EQ(result, TransferResult::Done);
  EXPECT_EQ(image_, Patterned(100));
  EXPECT_EQ(reported, Addresses(0, TimerImage::Size));
}

TEST_F(ImageTransferTest, ReadingTheLimitsBlockTouchesNothingElse) {
  timer_.setEeprom(Patterned(100));
  EXPECT_EQ(exchange([&](SerialPort& port) { return ReadBlock(port, image_, LimitsBlock); }),
            TransferResult::Done);
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    const bool inLimits = i >= ImageOffset::limitsBlock;
    ASSERT_EQ(image_.byte(i), (inLimits ? Patterned(100) : Patterned(1)).byte(i)) << i;
  }
}

struct ReadFault {
  const char* name;
  SimulatedFaults faults;
  TransferResult result;
  // The addresses 0 up to here came before the read failed.
  int reported;
  // Bytes still on their way when the line went may be lost with it: fewer
  // addresses may come, but never one past the break.
  bool mayLoseTheLast;
  // What the port says of its last read.
  std::vector<std::string> reasons;
  // What the port makes of the failure, and says of it: the reason's start
  // (a lost line adds the system's words) and the sentence a box shows.
  LinkFault fault;
  const char* reason;
  const char* sentence;
};

void PrintTo(const ReadFault& value, std::ostream* out) {
  *out << value.name;
}

class ReadFaultTest : public ImageTransferTest, public ::testing::WithParamInterface<ReadFault> {};

// However the read breaks off, none of it reaches the image, the first
// missing byte ends it, and the port names the reason: a line that goes
// away is not a time-out, so it is not waited out as one.
TEST_P(ReadFaultTest, FailsWhereTheBytesStopAndLeavesTheImageAndSaysWhy) {
  const ReadFault& fault = GetParam();
  timer_.setFaults(fault.faults);
  std::vector<int> reported;
  EXPECT_EQ(readWholeImage(reported), fault.result);
  EXPECT_EQ(image_, Patterned(1));
  if (fault.mayLoseTheLast) {
    ASSERT_LE(reported.size(), static_cast<std::size_t>(fault.reported));
    EXPECT_EQ(reported, Addresses(0, static_cast<int>(reported.size())));
  } else {
    EXPECT_EQ(reported, Addresses(0, fault.reported));
  }
  EXPECT_NE(std::find(fault.reasons.begin(), fault.reasons.end(), port_.failureReason()),
            fault.reasons.end())
      << port_.failureReason();
  const LinkFailure& failure = port_.lastFailure();
  EXPECT_EQ(failure.fault, fault.fault);
  EXPECT_EQ(failure.reason().rfind(fault.reason, 0), 0u) << failure.reason();
  EXPECT_EQ(failure.sentence().english(), fault.sentence);
  if (fault.faults.closeAfterDataBytes) {
    EXPECT_TRUE(lineGone());
  }
  EXPECT_TRUE(timer_.waitUntilIdle(Bound));
}

const std::vector<std::string> TimedOut{"timed out"};

// Every byte after a lost one comes one address early: none of them may
// reach the image.
INSTANTIATE_TEST_SUITE_P(
    Faults, ReadFaultTest,
    ::testing::Values(ReadFault{"NoEcho",
                                {.noEcho = true},
                                TransferResult::EchoFailed,
                                0,
                                false,
                                TimedOut,
                                LinkFault::NoAnswer,
                                "the timer did not answer the command",
                                "The timer did not answer."},
                      ReadFault{"WrongEcho",
                                {.wrongEcho = 'R'},
                                TransferResult::EchoFailed,
                                0,
                                false,
                                {"the timer answered the command with another byte"},
                                LinkFault::WrongAnswer,
                                "the timer answered the command with another byte",
                                "The timer answered the command with another byte."},
                      ReadFault{"TimerStopsHalfWay",
                                {.stopAfterDataBytes = 100},
                                TransferResult::DataFailed,
                                100,
                                false,
                                TimedOut,
                                LinkFault::Stopped,
                                "the timer stopped after 100 of 384 bytes",
                                "The timer stopped after 100 of 384 bytes."},
                      ReadFault{"ALostByte",
                                {.droppedDataByte = 100},
                                TransferResult::DataFailed,
                                TimerImage::Size - 1,
                                false,
                                TimedOut,
                                LinkFault::Stopped,
                                "the timer stopped after 383 of 384 bytes",
                                "The timer stopped after 383 of 384 bytes."},
                      ReadFault{"AByteLatePastItsTimeOut",
                                {.lateDataByte = 100, .lateDataByteDelay = milliseconds(1300)},
                                TransferResult::DataFailed,
                                100,
                                false,
                                TimedOut,
                                LinkFault::Stopped,
                                "the timer stopped after 100 of 384 bytes",
                                "The timer stopped after 100 of 384 bytes."},
                      ReadFault{"TheLineGoesAway",
                                {.closeAfterDataBytes = 100},
                                TransferResult::DataFailed,
                                100,
                                true,
                                {"the line was hung up", "Input/output error"},
                                LinkFault::LineGone,
                                "the line went away (",
                                "The line went away."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageTransferTest, ANoEchoReadChangesNothing) {
  timer_.setFaults({.wrongEcho = 'R'});
  std::vector<int> reported;
  EXPECT_EQ(exchange([&](SerialPort& port) {
              return ReadBlock(port, image_, WholeImage,
                               [&](int address) { reported.push_back(address); });
            }),
            TransferResult::EchoFailed);
  EXPECT_EQ(image_, Patterned(1));
  EXPECT_TRUE(reported.empty());
}

// The whole of "Program!": every byte lands, each one given the pause the
// timer needs to store it.
TEST_F(ImageTransferTest, WritesTheWholeImageWithAPauseAfterEachByte) {
  std::vector<int> reported;
  const TransferResult result = exchange([&](SerialPort& port) {
    return WriteBlock(port, image_, WholeImage, [&](int address) { reported.push_back(address); });
  });
  EXPECT_EQ(result, TransferResult::Done);
  ASSERT_TRUE(timer_.waitForExchanges(1, Bound));
  EXPECT_EQ(timer_.eeprom(), image_);
  EXPECT_EQ(reported, Addresses(0, TimerImage::Size));
  EXPECT_EQ(timer_.tooFastBytes(), 0);
  const auto received = timer_.receivedBytes();
  ASSERT_EQ(received.size(), 5 + TimerImage::Size);
  EXPECT_GE(received.back().at - received[5].at, milliseconds(383 * 10));
}

TEST_F(ImageTransferTest, ReportsAnAddressOnlyOnceItsByteIsOut) {
  bool allOut = true;
  exchange([&](SerialPort& port) {
    return WriteBlock(port, image_, LimitsBlock, [&](int address) {
      const std::size_t sent = 5 + static_cast<std::size_t>(address - LimitsBlock.start) + 1;
      allOut = allOut && timer_.waitFor([&] { return timer_.receivedBytes().size() >= sent; },
                                        milliseconds(1000));
    });
  });
  EXPECT_TRUE(allOut);
  ASSERT_TRUE(timer_.waitForExchanges(1, Bound));
  EXPECT_EQ(timer_.eeprom().byte(383), image_.byte(383));
}

TEST_F(ImageTransferTest, AWriteThatCannotGoOutFails) {
  timer_.setFaults({.closeAfterDataBytes = 5});
  std::vector<int> reported;
  const TransferResult result = exchange([&](SerialPort& port) {
    return WriteBlock(port, image_, WholeImage, [&](int address) { reported.push_back(address); });
  });
  EXPECT_EQ(result, TransferResult::DataFailed);
  EXPECT_TRUE(lineGone());
  EXPECT_FALSE(port_.failureReason().empty());
  EXPECT_LT(reported.size(), 20u);
}

TEST_F(ImageTransferTest, DataBytesCrossTheLineUntranslated) {
  // Bytes a terminal would take for flow control, line ends or signals.
  const std::uint8_t special[] = {0x11, 0x13, 0x0D, 0x0A, 0x03, 0x1A,
                                  0x7F, 0xFF, 0x00, 0x04, 0x1C, 0x0F};
  TimerImage expected = image_;
  std::copy(std::begin(special), std::end(special), expected.limitsBlock().begin());
  MakeCooked(timer_.devicePath());
  EXPECT_EQ(exchange([&](SerialPort& port) { return WriteBlock(port, expected, LimitsBlock); }),
            TransferResult::Done);
  ASSERT_TRUE(timer_.waitForExchanges(1, Bound));
  TimerImage stored = timer_.eeprom();
  EXPECT_TRUE(std::ranges::equal(stored.limitsBlock(), special));
  MakeCooked(timer_.devicePath());
  image_ = Patterned(1);
  EXPECT_EQ(exchange([&](SerialPort& port) { return ReadBlock(port, image_, LimitsBlock); }),
            TransferResult::Done);
  EXPECT_EQ(image_, expected);
}

TEST_F(ImageTransferTest, ABlockPastTheImageIsRefusedBeforeAnythingIsSent) {
  const ImageBlock pastTheEnd{380, 12};
  EXPECT_EQ(exchange([&](SerialPort& port) { return ReadBlock(port, image_, pastTheEnd); }),
            TransferResult::DataFailed);
  EXPECT_EQ(exchange([&](SerialPort& port) { return WriteBlock(port, image_, pastTheEnd); }),
            TransferResult::DataFailed);
  EXPECT_EQ(image_, Patterned(1));
  exchange([](SerialPort& port) { return SendManualConfigOff(port); });
  EXPECT_EQ(recorded(1).command, TimerCommand::ManualConfigOff);
}

// The timer still waits for the frame of a command whose echo came too late;
// it takes the next command byte for the first byte of that frame and its
// late echo for the answer to the new command. The block it then streams
// starts elsewhere and runs on past the length asked for.
TEST_F(ImageTransferTest, AStaleEchoNeverPassesForTheAnswerToANewRead) {
  timer_.setEeprom(Patterned(100));
  timer_.setFaults({.echoDelay = milliseconds(1300)});
  std::vector<int> reported;
  EXPECT_EQ(readWholeImage(reported), TransferResult::EchoFailed);
  EXPECT_EQ(port_.lastFailure().fault, LinkFault::NoAnswer);
  timer_.setFaults({});
  // Straight on, as a fresh run of the command-line tool would: a port that
  // knows nothing of the failure before.
  SerialPort fresh;
  ASSERT_TRUE(fresh.open(timer_.devicePath()).opened);
  EXPECT_EQ(ReadBlock(fresh, image_, WholeImage), TransferResult::DataFailed);
  EXPECT_EQ(fresh.lastFailure().reason(), "the timer sent more than was asked");
  EXPECT_EQ(fresh.failureReason(), "the timer sent more than was asked");
  fresh.close();
  EXPECT_EQ(image_, Patterned(1));
}

// A timer that waits for the rest of a frame as long as the real one does.
class PatientTimerTest : public ImageTransferTest {
 protected:
  PatientTimerTest() : ImageTransferTest(SimulatedTimerOptions{}.byteTimeout) {}
};

// On the port that saw the failure, the next command waits until the timer
// has given the old frame up, so the write lands where it was meant to: the
// timer waits for the rest of the frame from its late echo on, and a command
// sent sooner would be taken as that frame's data.
TEST_F(PatientTimerTest, AfterAFailedExchangeTheNextCommandWaitsForTheTimerToSettle) {
  ASSERT_EQ(SimulatedTimerOptions{}.byteTimeout, milliseconds(1500));
  timer_.setFaults({.echoDelay = milliseconds(1300)});
  const auto write = [&](SerialPort& port) { return WriteBlock(port, image_, LimitsBlock); };
  EXPECT_EQ(exchange(write), TransferResult::EchoFailed);
  timer_.setFaults({});
  EXPECT_EQ(exchange(write), TransferResult::Done);
  EXPECT_TRUE(timer_.waitUntilIdle(Bound));
  const TimerImage eeprom = timer_.eeprom();
  EXPECT_TRUE(std::equal(eeprom.bytes().begin() + LimitsBlock.start, eeprom.bytes().end(),
                         image_.bytes().begin() + LimitsBlock.start));
}

// A line that never falls silent is not a timer that did not answer.
TEST_F(ImageTransferTest, ALineThatKeepsTalkingIsSaidToBeSo) {
  for (int i = 0; i < 2 * SerialPort::DrainBoundBytes; ++i) {
    ASSERT_TRUE(timer_.putStrayByte(0x55));
  }
  std::vector<int> reported;
  EXPECT_EQ(readWholeImage(reported), TransferResult::EchoFailed);
  EXPECT_EQ(port_.lastFailure().sentence().english(), "The line does not fall silent.");
  EXPECT_TRUE(timer_.receivedBytes().empty());
}

}  // namespace
