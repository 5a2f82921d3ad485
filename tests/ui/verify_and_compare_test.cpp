// SPDX-License-Identifier: GPL-3.0-or-later
// Programming reads the block back and compares; the Do menu compares the
// window with the timer. The timer here has a worn cell where asked: a byte
// written there is not kept.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "link/serial_port.h"
#include "link/timer_protocol.h"
#include "popup_menu_picker.h"
#include "tests/port_is_free.h"
#include "ui/dialogs/image_comparison_window.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/limit_window.h"
#include "whole_columns.h"
#include "widget_finder.h"
#include "window_with_timer.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

const std::size_t TowPositionWing2 =
    TimerImage::dataSetOffset(2) +
    DataSetRecord::servoOffset(DataSetOffset::towPosition, Servo::Wing);

class VerifyAndCompareTest : public WindowWithTimer {
 protected:
  // The timer holds what the window would program, but 215 in data set 2's
  // tow position for the wing, and the window shows 40 there.
  void SetUp() override {
    WindowWithTimer::SetUp();
    finishEditsAsCommandsDo();
    TimerImage shown = imageOf(*commands_);
    shown.setByte(TowPositionWing2, 40);
    loadImage(*commands_, shown);
    eeprom_ = shown;
    eeprom_.setByte(TowPositionWing2, 215);
    timer_.setEeprom(eeprom_);
  }

  SpinEdit* towPositionWing2() const {
    return findByName<SpinEdit>(window_->page(2), "Tow position, Wing");
  }
  // The commands the timer heard, once it has taken in all the program sent.
  std::string commands() const {
    EXPECT_TRUE(timer_.waitUntilIdle(5s));
    return timer_.commands();
  }
  // Clicks "Do" and picks `item` from the popup menu that opens, as a user
  // does.
  void pickFromDoMenu(const QString& item) { pickFromPopupMenu(window_.get(), "Do", item); }

  TimerImage eeprom_;
};

TEST_F(VerifyAndCompareTest, ProgramVerifiesInTheSameProgressWindowBeforeItsCompletion) {
  QString status;
  QString percent;
  QString title;
  int progressWindows = 0;
  QDialog* firstWindow = nullptr;
  EventLoopWatcher counter([&] {
    QDialog* progress = progressWindow();
    if (progress != nullptr && progress != firstWindow) {
      firstWindow = progress;
      ++progressWindows;
    }
    return false;
  });
  messages_.whileShown = [&](const MessageRecorder::Shown&) {
    if (QDialog* progress = progressWindow()) {
      status = findByName<QLabel>(progress, "Status")->text();
      percent = findByName<QLabel>(progress, "Percent")->text();
      title = progress->windowTitle();
    }
  };
  pickFromDoMenu("Program!");
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Programming compleeted"});
  EXPECT_EQ(status, "Verify eeprom");
  EXPECT_EQ(percent, "100%");
  EXPECT_EQ(title, "Programming the timer");
  EXPECT_EQ(progressWindows, 1);
  EXPECT_EQ(commands(), "rwr");
  ASSERT_TRUE(timer_.waitUntilIdle(2s));
  EXPECT_EQ(timer_.eeprom(), imageOf(*commands_));
}

TEST_F(VerifyAndCompareTest, TheLimitWindowsProgramNamesTheLimitsTheTimerDidNotKeep) {
  timer_.setFaults({.wornAddress = TimerImage::lowerPulseLimitOffset(Servo::Wing)});
  LimitWindow limits({commands_->model(), commands_->transfers(), commands_->live()},
                     window_.get());
  limits.show();
  findByName<QSlider>(&limits, "Wing lower limit")->setValue(10);
  QTest::mouseClick(findByName<QPushButton>(&limits, "Program"), Qt::LeftButton);

  ASSERT_EQ(messages_.texts(), std::vector<QString>{"Verify Error"});
  EXPECT_EQ(messages_.shown[0].parent, &limits);
  EXPECT_EQ(messages_.shown[0].detail,
            "Limits, Wing lower limit: 0.80 written, 0.83 read\n"
            "Limits, Wing upper limit: 2.30 written, 2.33 read");
  EXPECT_EQ(imageOf(*commands_).word(TimerImage::lowerPulseLimitOffset(Servo::Wing)), 3200);
  EXPECT_EQ(findByName<QSlider>(&limits, "Wing lower limit")->value(), 10);
  EXPECT_EQ(commands(), "wr");
}

TEST_F(VerifyAndCompareTest, CompareListsWhatDiffersAndChangesNothing) {
  QTest::mouseClick(control<QCheckBox>("Sound"), Qt::LeftButton);
  towPositionWing2()->setText("41");
  TimerImage before = imageOf(*commands_);
  before.setByte(TowPositionWing2, 41);  // the edit the comparison takes is the window's
  std::vector<std::vector<QString>> rows;
  QString title;
  QString cut = "not shown";
  EventLoopWatcher reader([&] {
    auto* comparison = qobject_cast<ImageComparisonWindow*>(QApplication::activeModalWidget());
    if (comparison == nullptr || !comparison->isActiveWindow()) {
      return false;
    }
    title = comparison->windowTitle();
    cut = cutColumns(*comparison->table());
    QTableWidget* table = comparison->table();
    for (int row = 0; row < table->rowCount(); ++row) {
      rows.push_back({table->item(row, 0)->text(), table->item(row, 1)->text(),
                      table->item(row, 2)->text(), table->item(row, 3)->text()});
    }
    QTest::keyClick(comparison, Qt::Key_Escape);
    return true;
  });
  pickFromDoMenu("Compare with timer...");

  EXPECT_EQ(title, "Compare with timer");
  EXPECT_TRUE(cut.isEmpty()) << cut.toStdString();  // two rows: nothing to scroll sideways
  // As the review words them: the timer's value first.
  EXPECT_EQ(rows,
            (std::vector<std::vector<QString>>{{"Shared", "Sound", "off", "on"},
                                               {"Data Set 2", "Tow position, Wing", "215", "41"}}));
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(commands(), "r");
  EXPECT_EQ(timer_.eeprom(), eeprom_);
  EXPECT_EQ(imageOf(*commands_), before);
  EXPECT_EQ(towPositionWing2()->text(), "41");
  EXPECT_TRUE(control<QCheckBox>("Sound")->isChecked());
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));
}

TEST_F(VerifyAndCompareTest, CompareSaysSoWhenTheTimerHoldsTheWindowsValues) {
  timer_.setEeprom(imageOf(*commands_));
  pickFromDoMenu("Compare with timer...");
  ASSERT_EQ(messages_.texts(),
            std::vector<QString>{"The timer holds the same values as this window."});
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Information);

  messages_.shown.clear();
  timer_.setFaults({.noEcho = true});
  pickFromDoMenu("Compare with timer...");
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Read Error"});
}

}  // namespace
