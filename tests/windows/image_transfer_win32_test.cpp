// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/image_transfer.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "link/timer_protocol.h"
#include "tests/test_images.h"
#include "tests/windows/com_port_timers.h"

using namespace vantrel;

namespace {

// Sends whole images through ReadBlock and WriteBlock over a SerialPort and checks the result, the
// addresses reported on the way and the image in memory. Each exchange opens the port, talks and
// closes it again, and the tear-down checks that it is closed. The image starts with a known
// pattern, so a failed read can be shown to have left it alone.
class ImageTransferWin32Test : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_FALSE(port_.isOpen()); }

  template <typename Talk>
  TransferResult exchange(const std::string& portName, Talk&& talk) {
    const PortOpenOutcome opened = port_.open(portName);
    // A failed expectation does not return, so the talk still runs on a port that did not open and
    // the test goes on with its result.
    EXPECT_TRUE(opened.opened) << portName << ": " << opened.reason;
    const TransferResult result = talk(port_);
    // Closed before returning, so a following exchange can open the same port; the tests ask for
    // the failure reason only after this.
    port_.close();
    return result;
  }

  TransferResult readWholeImage(const std::string& portName) {
    return exchange(portName, [&](SerialPort& port) {
      return ReadBlock(port, image_, WholeImage,
                       [&](int address) { reported_.push_back(address); });
    });
  }

  SerialPort port_;
  TimerImage image_ = Patterned(1);
  std::vector<int> reported_;
};

TEST_F(ImageTransferWin32Test, ProgramsAndReadsBackEveryByteUntranslated) {
  const TimerImage programmed = Patterned(100);
  EXPECT_EQ(exchange(TimerPort("VANTREL_TIMER_PORT"),
                     [&](SerialPort& port) {
                       return WriteBlock(port, programmed, WholeImage,
                                         [&](int address) { reported_.push_back(address); });
                     }),
            TransferResult::Done);
  EXPECT_EQ(reported_, Addresses(0, TimerImage::Size));

  // The callback appends, so without this the list would hold the addresses of the write and the
  // read together.
  reported_.clear();
  EXPECT_EQ(readWholeImage(TimerPort("VANTREL_TIMER_PORT")), TransferResult::Done);
  EXPECT_EQ(image_, programmed);
  EXPECT_EQ(reported_, Addresses(0, TimerImage::Size));
}

TEST_F(ImageTransferWin32Test, ATimerThatStopsHalfWayFailsPromptlyAndLeavesTheImage) {
  EXPECT_EQ(readWholeImage(TimerPort("VANTREL_STOPPING_TIMER_PORT")), TransferResult::DataFailed);
  // The 100 bytes that did arrive must not show in the image: a read that fails part of the way
  // changes none of it.
  EXPECT_EQ(image_, Patterned(1));
  // The first missing byte ends it: no further address is waited for.
  EXPECT_EQ(reported_, Addresses(0, StopAfterDataBytes));
  EXPECT_EQ(port_.failureReason(), "timed out");
}

TEST_F(ImageTransferWin32Test, ALineThatGoesAwayDuringAReadFails) {
  EXPECT_EQ(readWholeImage(BreakingTimerPort()), TransferResult::DataFailed);
  EXPECT_EQ(image_, Patterned(1));
  // Bytes still on their way when the line went may be lost with it.
  ASSERT_LE(reported_.size(), static_cast<std::size_t>(CloseAfterDataBytes));
  // However many bytes got through, their addresses run from 0 without a gap: with 7 reported, 0
  // to 6.
  EXPECT_EQ(reported_, Addresses(0, static_cast<int>(reported_.size())));
  // The skip comes last, so the checks above count under Wine too.
  if (RunningUnderWine() && port_.failureReason() == "timed out") {
    GTEST_SKIP() << "a read on a line that has gone away: wine takes the hang-up of the "
                    "pseudo-terminal behind its COM port for silence, so the read waits out its "
                    "time-out instead of failing at once with the system's reason as on Windows";
  }
  EXPECT_NE(port_.failureReason(), "timed out");
}

TEST_F(ImageTransferWin32Test, AWriteThatCannotGoOutFails) {
  EXPECT_EQ(exchange(BreakingTimerPort(),
                     [&](SerialPort& port) {
                       return WriteBlock(port, image_, WholeImage,
                                         [&](int address) { reported_.push_back(address); });
                     }),
            TransferResult::DataFailed);
  // Fails at once with the system's reason, not by waiting out the time-out.
  EXPECT_FALSE(port_.failureReason().empty());
  EXPECT_NE(port_.failureReason(), "timed out");
  // 2 * 10 = 20, so at most 19 addresses may be reported: more than the 10 bytes the timer takes,
  // since some can be handed over before the loss shows, but far from the whole image.
  EXPECT_LT(reported_.size(), 2u * CloseAfterDataBytes);
}

// Another program left the port with XON/XOFF both ways, null stripping,
// abort-on-error and hardware handshaking on. Opened by us, the line still
// carries every byte: 0x11 and 0x13 would otherwise be taken for flow
// control and vanish, and the zeros would be stripped.
TEST_F(ImageTransferWin32Test, ALineLeftInFlowControlModeStillCarriesEveryByte) {
  const std::string port = TimerPort("VANTREL_TIMER_PORT");
  const std::wstring device = L"\\\\.\\" + std::wstring(port.begin(), port.end());
  HANDLE other = CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                             OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  DCB left{};
  // GetCommState needs the structure's size filled in beforehand.
  left.DCBlength = sizeof(left);
  // The current state is read first, so that only the flags below change and the rest stays as the
  // port had it.
  ASSERT_TRUE(GetCommState(other, &left));
  left.fOutX = TRUE;
  left.fInX = TRUE;
  left.fNull = TRUE;
  left.fAbortOnError = TRUE;
  left.fOutxCtsFlow = TRUE;
  left.fRtsControl = RTS_CONTROL_HANDSHAKE;
  EXPECT_TRUE(SetCommState(other, &left));
  // This handle shares the port with nobody, so it has to be closed before the exchange below can
  // open it.
  CloseHandle(other);

  TimerImage programmed;
  constexpr std::uint8_t flowBytes[] = {0x11, 0x13, 0x00, 0x5A};
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    // Repeats the four bytes through the image, so both flow control characters and a zero occur
    // in every group: byte 5 is 0x13, byte 6 is 0.
    programmed.setByte(i, flowBytes[i % 4]);
  }
  EXPECT_EQ(
      exchange(port, [&](SerialPort& link) { return WriteBlock(link, programmed, WholeImage); }),
      TransferResult::Done)
      << port_.lastFailure().reason();
  EXPECT_EQ(readWholeImage(port), TransferResult::Done) << port_.lastFailure().reason();
  // Reading back alone would not show in which direction a byte got lost; equality shows that both
  // carried all of them.
  EXPECT_EQ(image_, programmed);
}

}  // namespace
