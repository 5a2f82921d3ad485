// SPDX-License-Identifier: GPL-3.0-or-later
// What the review before programming does when the timer does not keep what
// was chosen, or the line fails: told as Program! tells it, never taken for
// success.

#include <gtest/gtest.h>

#include "review_changes_fixture.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

struct VerifyCase {
  const char* name;
  bool tickTowPosition;
  // The timer's memory at the tow position after the writes: a cell that
  // kept its old value though written, or one that changed unwritten.
  bool worn;
  const char* detail;  // the field named, before the backup's place
};

void PrintTo(const VerifyCase& c, std::ostream* out) {
  *out << c.name;
}

class ReviewVerifyTest : public ReviewChangesTest,
                         public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(ReviewVerifyTest, AFieldTheTimerDoesNotHoldAsChosenIsAVerifyError) {
  if (GetParam().worn) {
    timer_.setFaults({.wornAddress = TowPositionWing2});
  } else {
    timer_.setExchangeListener([this](const SimulatedExchange& exchange) {
      if (exchange.command == 'w') {
        TimerImage changed = timer_.eeprom();
        changed.setByte(TowPositionWing2, 99);
        timer_.setEeprom(changed);
      }
    });
  }
  reviewAndProgram([](ReviewChangesWindow& review) {
    if (!GetParam().tickTowPosition) {
      spaceOnRow(review.table(), TowPositionRow);
    }
    press(review, "Program");
  });
  ASSERT_EQ(boxes_.texts(), std::vector<QString>{"Verify Error"});
  EXPECT_EQ(boxes_.seen[0].icon, QMessageBox::Critical);
  const QString detail = boxes_.seen[0].detail;
  EXPECT_TRUE(detail.startsWith(QString(GetParam().detail) + BackupNote)) << detail.toStdString();
  expectBackupNamedIn(detail);
  EXPECT_EQ(imageOf(*commands_), wanted_);
  EXPECT_EQ(progressWindow(), nullptr);
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));
}

INSTANTIATE_TEST_SUITE_P(
    ReviewChanges, ReviewVerifyTest,
    ::testing::Values(VerifyCase{"ATickedFieldNotKept", true, true,
                                 "Data Set 2, Tow position, Wing: 40 written, 215 read\n"},
                      VerifyCase{"AnUntickedFieldChanged", false, false,
                                 "Data Set 2, Tow position, Wing: 215 written, 99 read\n"}),
    [](const auto& info) { return std::string(info.param.name); });

class ReviewFailureTest;

struct FailureCase {
  const char* name;
  std::function<void(ReviewFailureTest&)> arrange;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.name;
}

class ReviewFailureTest : public ReviewChangesTest,
                          public ::testing::WithParamInterface<FailureCase> {
 public:
  void typePort(const QString& port) {
    auto* list = control<QComboBox>("Port");
    list->lineEdit()->setFocus();
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), port);
  }
  void setFaults(const SimulatedFaults& faults) { timer_.setFaults(faults); }
  // The faults that begin once the timer has been read.
  SimulatedFaults afterTheRead;

 protected:
  // Program!, or the review with everything ticked, from the same start;
  // the boxes each showed, the backup's place left out.
  std::vector<MessageBoxAnswerer::Seen> boxesOf(bool review) {
    timer_.setFaults({});
    timer_.setExchangeListener({});
    timer_.setEeprom(held_);
    const std::size_t before = boxes_.seen.size();
    const std::size_t exchangesBefore = timer_.exchanges().size();
    GetParam().arrange(*this);
    timer_.setExchangeListener([this, exchangesBefore](const SimulatedExchange&) {
      if (timer_.exchanges().size() == exchangesBefore + 1) {
        timer_.setFaults(afterTheRead);
      }
    });
    if (review) {
      reviewAndProgram([](ReviewChangesWindow& dialog) { press(dialog, "Program"); });
    } else {
      pickFromPopupMenu(window_.get(), "Do", "Program!");
      EXPECT_TRUE(timer_.waitUntilIdle(2s));
    }
    std::vector<MessageBoxAnswerer::Seen> seen(boxes_.seen.begin() + before, boxes_.seen.end());
    for (MessageBoxAnswerer::Seen& box : seen) {
      box.detail = box.detail.left(box.detail.indexOf(BackupNote));
    }
    return seen;
  }
};

// Every failure is told as Program! tells it, in the same box with the same
// words; none is taken for success.
TEST_P(ReviewFailureTest, FailuresAreToldAsProgramTellsThem) {
  const std::vector<MessageBoxAnswerer::Seen> program = boxesOf(false);
  const std::vector<MessageBoxAnswerer::Seen> review = boxesOf(true);
  ASSERT_EQ(program.size(), 1u);
  ASSERT_EQ(review.size(), 1u);
  EXPECT_NE(program[0].text, "Programming compleeted");
  EXPECT_EQ(review[0].text, program[0].text);
  EXPECT_EQ(review[0].icon, program[0].icon);
  EXPECT_EQ(review[0].detail.toStdString(), program[0].detail.toStdString());
  EXPECT_EQ(timer_.eeprom(), held_);
  EXPECT_EQ(imageOf(*commands_), wanted_);
  EXPECT_EQ(progressWindow(), nullptr);
  EXPECT_TRUE(window_->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(ReviewChanges, ReviewFailureTest,
                         ::testing::Values(FailureCase{"APortNotThere",
                                                       [](ReviewFailureTest& test) {
                                                         test.typePort("/dev/vantrel-nowhere");
                                                       }},
                                           FailureCase{"ASilentTimer",
                                                       [](ReviewFailureTest& test) {
                                                         test.afterTheRead = {.noEcho = true};
                                                         test.setFaults({.noEcho = true});
                                                       }},
                                           FailureCase{"AWriteNotAnswered",
                                                       [](ReviewFailureTest& test) {
                                                         test.afterTheRead = {.noEcho = true};
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The line goes 20 bytes into a long block after the review: the box says
// how far the write came, what puts it right and where the backup is, as
// Program!'s does.
TEST_F(ReviewChangesTest, ALineGonePartWayIsAWriteErrorThatSaysSo) {
  for (std::size_t i = 100; i < 140; ++i) {
    held_.setByte(i, static_cast<std::uint8_t>(wanted_.byte(i) ^ 0x55));
  }
  timer_.setEeprom(held_);
  timer_.setExchangeListener([this](const SimulatedExchange&) {
    if (timer_.exchanges().size() == 1) {
      timer_.setFaults({.closeAfterDataBytes = 20});
    }
  });
  reviewAndProgram([](ReviewChangesWindow& review) { press(review, "Program"); });
  ASSERT_EQ(boxes_.texts(), std::vector<QString>{"Write Error"});
  EXPECT_EQ(boxes_.seen[0].icon, QMessageBox::Critical);
  const QString detail = boxes_.seen[0].detail;
  EXPECT_TRUE(detail.contains("The line went away.")) << detail.toStdString();
  EXPECT_TRUE(detail.contains("\nThe timer is now partly written: ")) << detail.toStdString();
  EXPECT_TRUE(detail.contains(
      " changed bytes went out; the rest was not sent. Program! again, or program the backup, "
      "puts it right.\n" +
      QString(BackupNote)))
      << detail.toStdString();
  expectBackupNamedIn(detail);
  EXPECT_EQ(imageOf(*commands_), wanted_);
  EXPECT_EQ(progressWindow(), nullptr);
  EXPECT_TRUE(window_->isEnabled());
}

}  // namespace
