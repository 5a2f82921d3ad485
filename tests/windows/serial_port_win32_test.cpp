// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/serial_port.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "link/image_transfer.h"
#include "link/timer_protocol.h"
#include "tests/device_name_test.h"
#include "tests/windows/com_port_timers.h"

using namespace vantrel;

namespace {

// Tests opening, closing and reading COM ports on Windows, with timers behind the ports that
// TimerPort looks up by variable name. The fixture gives each test one port, which must be closed
// again by the time of TearDown. Where an open has to prove that it reached a timer, Positions
// runs a whole command over it. The later tests turn to timing: an echo that comes late, an answer
// left half read, and a timer that sends no echo.
INSTANTIATE_TEST_SUITE_P(PortNames, DeviceNameTest,
                         ::testing::Values(NamingCase{"Com1", R"(\\.\Com1)"},
                                           NamingCase{"COM12", R"(\\.\COM12)"},
                                           NamingCase{"CNCA0", R"(\\.\CNCA0)"}));

// The positions are written only once StartCommand has succeeded. Sending them also completes the
// command, so the timer is ready for the next one.
bool Positions(SerialPort& port) {
  return StartCommand(port, TimerCommand::ServoPositions, ReplyTimeout::ServoPositions) &&
         WritePositionFrame(port, 10, 20, 30);
}

class SerialPortWin32Test : public ScratchFolderTest {
 protected:
  void TearDown() override {
    // Checked before the base class cleans up. A test that stops early at an ASSERT with the port
    // open fails here too.
    EXPECT_FALSE(port_.isOpen());
    ScratchFolderTest::TearDown();
  }

  SerialPort port_;
};

TEST_F(SerialPortWin32Test, AMissingPortFailsWithTheSystemsReason) {
  const PortOpenOutcome outcome = port_.open("VantrelNoSuchPort");
  EXPECT_FALSE(outcome.opened);
  EXPECT_FALSE(outcome.reason.empty());
  EXPECT_FALSE(port_.isOpen());
}

TEST_F(SerialPortWin32Test, APathToNothingLeavesNoFileBehind) {
  // Nothing exists at this path yet, so an open that created missing files would leave one behind
  // for the last check to find.
  const auto path = dir_ / "not-a-port";
  const PortOpenOutcome outcome = port_.open(path.string());
  EXPECT_FALSE(outcome.opened);
  EXPECT_FALSE(outcome.reason.empty());
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SerialPortWin32Test, AFileThatIsNoPortDoesNotOpenAndStaysAsItWas) {
  const auto path = dir_ / "image.vtl";
  // The temporary stream closes at the end of this statement, so the byte is on disk and the test
  // holds no handle of its own when the port tries the file.
  std::ofstream(path) << "x";
  const PortOpenOutcome outcome = port_.open(path.string());
  EXPECT_FALSE(outcome.opened);
  EXPECT_FALSE(outcome.reason.empty());
  // One byte went in, so a size of 1 shows that the failed open neither emptied the file nor added
  // to it.
  EXPECT_EQ(std::filesystem::file_size(path), 1u);
}

TEST_F(SerialPortWin32Test, APortHeldByAnotherOpenIsBusy) {
  SerialPort holder;
  ASSERT_TRUE(holder.open(TimerPort("VANTREL_TIMER_PORT")).opened);
  const PortOpenOutcome second = port_.open(TimerPort("VANTREL_TIMER_PORT"));
  // The result is kept first, because port_ has to be closed on every path, even where the second
  // open went through.
  const bool refused = !second.opened;
  port_.close();
  // Skips only when wine let the second open through; if wine refuses it, the checks below run as
  // on Windows. GTEST_SKIP returns from the test, so the holder is closed before it.
  if (!refused && RunningUnderWine()) {
    holder.close();
    GTEST_SKIP() << "exclusive open: wine's COM ports do not keep to share mode 0, so a second "
                    "open of a held port succeeds here; Windows refuses it";
  }
  EXPECT_TRUE(refused);
  EXPECT_FALSE(second.reason.empty());
  // The holder still owns the line.
  EXPECT_TRUE(Positions(holder));
  holder.close();
}

TEST_F(SerialPortWin32Test, ClosingReleasesTheLineForTheNextOpen) {
  // The first round shows only that the port opens. The second and third need the close before
  // them to have let go of the line.
  for (int round = 0; round < 3; ++round) {
    const PortOpenOutcome opened = port_.open(TimerPort("VANTREL_TIMER_PORT"));
    ASSERT_TRUE(opened.opened) << round << ": " << opened.reason;
    EXPECT_TRUE(Positions(port_)) << round;
    port_.close();
  }
}

TEST_F(SerialPortWin32Test, OpeningAgainClosesTheHandleStillHeld) {
  ASSERT_TRUE(port_.open(TimerPort("VANTREL_TIMER_PORT")).opened);
  // There is no close in between. Where the system keeps a held port exclusive, this succeeds only
  // if open gives up the old handle first.
  const PortOpenOutcome again = port_.open(TimerPort("VANTREL_TIMER_PORT"));
  EXPECT_TRUE(again.opened) << again.reason;
  EXPECT_TRUE(Positions(port_));
  port_.close();
  // Closing a port that is already closed must be harmless.
  port_.close();
}

TEST_F(SerialPortWin32Test, APortNumberedAboveNineOpens) {
  const PortOpenOutcome opened = port_.open(TimerPort("VANTREL_TIMER_PORT_ABOVE_9"));
  ASSERT_TRUE(opened.opened) << opened.reason;
  EXPECT_TRUE(Positions(port_));
  port_.close();
}

TEST_F(SerialPortWin32Test, AClosedPortNeitherReadsNorWrites) {
  const std::uint8_t byte = 'Z';
  // readByte returns an optional, so false means that no byte came, not that a zero byte was read.
  EXPECT_FALSE(port_.readByte());
  EXPECT_EQ(port_.failureReason(), "the port is not open");
  EXPECT_FALSE(port_.write(std::span<const std::uint8_t>(&byte, 1)));
}

// A byte later than the read constant is not taken by that read; a read with
// a longer constant still finds it.
TEST_F(SerialPortWin32Test, AReadWaitsNoLongerThanItsConstant) {
  ASSERT_TRUE(port_.open(TimerPort("VANTREL_LATE_TIMER_PORT")).opened);
  const std::uint8_t command = TimerCommand::ServoPositions;
  EXPECT_TRUE(port_.write(std::span<const std::uint8_t>(&command, 1)));
  // A tenth of the echo's delay, so this read gives up long before the echo arrives.
  port_.setReadTimeoutConstant(LateEchoMilliseconds / 10);
  EXPECT_FALSE(port_.readByte());
  EXPECT_EQ(port_.failureReason(), "timed out");
  // The echo is still on its way, so this read must get the command byte sent above without
  // sending it again.
  port_.setReadTimeoutConstant(1000);
  EXPECT_EQ(port_.readByte(), std::optional<std::uint8_t>(command));
  // The timer waits for its positions; give them, so that it is ready again.
  EXPECT_TRUE(WritePositionFrame(port_, 1, 2, 3));
  port_.close();
}

// The rest of an answer that the program stopped listening to waits on the
// line for the next open; the drain must throw it away, or it would be taken
// for the next echo.
TEST_F(SerialPortWin32Test, TheDrainThrowsAwayTheRestOfAnEarlierAnswer) {
  ASSERT_TRUE(port_.open(TimerPort("VANTREL_TIMER_PORT")).opened);
  ASSERT_TRUE(StartCommand(port_, TimerCommand::ReadBlock, ReplyTimeout::ReadBlock));
  ASSERT_TRUE(WriteBlockFrame(port_, 0, TimerImage::Size));
  // Takes just the first byte of a whole image and then closes, which leaves the rest of the
  // answer unread.
  EXPECT_TRUE(port_.readByte());
  port_.close();

  ASSERT_TRUE(port_.open(TimerPort("VANTREL_TIMER_PORT")).opened);
  EXPECT_TRUE(port_.DrainInput());
  // The drain leaves its own read constant set, so the next readByte waits by that constant, and
  // its failure shows that the line is empty.
  EXPECT_EQ(port_.readTimeoutConstant(), SerialPort::DrainReadTimeoutConstant);
  EXPECT_FALSE(port_.readByte());
  TimerImage image;
  EXPECT_EQ(ReadBlock(port_, image, WholeImage), TransferResult::Done);
  port_.close();
}

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct SilentCase {
  const char* name;
  std::uint8_t command;
  int replyTimeout;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside SilentCase;
// without it a failure would print the raw bytes.
void PrintTo(const SilentCase& value, std::ostream* out) {
  *out << value.name;
}

class MissingEchoTest : public ::testing::TestWithParam<SilentCase> {};

TEST_P(MissingEchoTest, FailsTheHandshake) {
  SerialPort port;
  ASSERT_TRUE(port.open(TimerPort("VANTREL_SILENT_TIMER_PORT")).opened);
  EXPECT_FALSE(StartCommand(port, GetParam().command, GetParam().replyTimeout));
  // The reason shows that the write went out and that the wait for the echo is what failed.
  EXPECT_EQ(port.failureReason(), "timed out");
  port.close();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MissingEchoTest,
    ::testing::Values(SilentCase{"Read", TimerCommand::ReadBlock, ReplyTimeout::ReadBlock},
                      SilentCase{"Write", TimerCommand::WriteBlock, ReplyTimeout::WriteBlock},
                      SilentCase{"Positions", TimerCommand::ServoPositions,
                                 ReplyTimeout::ServoPositions},
                      SilentCase{"Pulse", TimerCommand::ServoPulse, ReplyTimeout::ServoPulse}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
