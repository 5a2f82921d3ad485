// SPDX-License-Identifier: GPL-3.0-or-later
// The window held up in the middle of a write, for longer than the timer
// may wait for the next byte: Program! and the limits' Program send nothing
// more, and the box says how far the write came.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

#include "limit_window_fixture.h"
#include "popup_menu_picker.h"
#include "scoped_variable.h"
#include "tests/link/held_up_clock.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

class HeldUpProgrammingTest : public LimitWindowTest {
 protected:
  // Holds the program up for two seconds, as a stop from outside would,
  // once this many bytes of the write exchange have reached the timer; the
  // progress window lets the event loop run between two bytes.
  EventLoopWatcher holdUpAfter(std::size_t heardBefore, std::size_t bytes) {
    return EventLoopWatcher([this, heardBefore, bytes] {
      if (timer_.receivedBytes().size() < heardBefore + bytes) {
        return false;
      }
      clock_.holdUp(2000ms);
      return true;
    });
  }

  // How many bytes the box says went out, checked against what the timer
  // took in of the write: the exchange it gave up, and nothing after it.
  void expectNothingMoreThanSaid(const QString& detail, const QString& saysHowFar) {
    const QRegularExpressionMatch found = QRegularExpression(saysHowFar).match(detail);
    ASSERT_TRUE(found.hasMatch()) << detail.toStdString();
    ASSERT_TRUE(timer_.waitUntilIdle(5s));
    const auto exchanges = timer_.exchanges();
    ASSERT_FALSE(exchanges.empty());
    EXPECT_EQ(exchanges.back().command, 'w');
    EXPECT_EQ(exchanges.back().outcome, "incomplete");
    EXPECT_EQ(exchanges.back().received.size(), 5 + found.captured(1).toULong());
  }

  QTemporaryDir dataHome_;
  ScopedVariable dataHomeVariable_{"XDG_DATA_HOME", dataHome_.path().toLocal8Bit()};
  HeldUpClock clock_;
};

constexpr const char* HeldUpSentence =
    ": This program was held up for over a second between two bytes; the timer gives up waiting "
    "after 1.5 s.\n";

TEST_F(HeldUpProgrammingTest, ProgramSendsNothingMoreAndSaysHowFarItCame) {
  finishEditsAsCommandsDo();
  const TimerImage wanted = imageOf(*commands_);
  TimerImage held = wanted;
  for (std::size_t i = 100; i < 140; ++i) {
    held.setByte(i, static_cast<std::uint8_t>(wanted.byte(i) ^ 0x55));
  }
  timer_.setEeprom(held);
  // After the read of the timer's image, the write's command, its frame and
  // three of its bytes.
  const EventLoopWatcher holdUp = holdUpAfter(timer_.receivedBytes().size(), 5 + 5 + 3);
  ASSERT_TRUE(chooseCommand(window_.get(), "Program!"));
  ASSERT_EQ(messages_.texts(), std::vector<QString>{"Write Error"});
  const QString detail = messages_.shown[0].detail;
  EXPECT_TRUE(detail.startsWith(QString::fromStdString(timer_.devicePath()) + HeldUpSentence))
      << detail.toStdString();
  expectNothingMoreThanSaid(detail,
                            "\nThe timer is now partly written: ([0-9]+) of the 40 changed bytes "
                            "went out; the rest was not sent\\. Program! again, or program the "
                            "backup, puts it right\\.\nThe timer's previous image is in ");
}

TEST_F(HeldUpProgrammingTest, TheLimitsProgramSendsNothingMoreAndSaysHowFarItCame) {
  open();
  const EventLoopWatcher holdUp = holdUpAfter(timer_.receivedBytes().size(), 5 + 3);
  click("Program");
  ASSERT_EQ(messages_.texts(), std::vector<QString>{"Write Error"});
  const QString detail = messages_.shown[0].detail;
  EXPECT_TRUE(detail.startsWith(QString::fromStdString(timer_.devicePath()) + HeldUpSentence))
      << detail.toStdString();
  expectNothingMoreThanSaid(detail,
                            "\nThe timer is now partly written: ([0-9]+) of the 12 bytes went "
                            "out; the rest was not sent\\. Program again puts it right\\.$");
}

}  // namespace
