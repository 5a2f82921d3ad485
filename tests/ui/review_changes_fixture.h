// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The review before programming, worked end to end: the real popup menu,
// the review with its ticks, the real message boxes and the simulated timer
// on a pseudo-terminal.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "config/backup_store.h"
#include "config/image_field.h"
#include "config/printable_text.h"
#include "link/serial_port.h"
#include "message_box_answerer.h"
#include "popup_menu_picker.h"
#include "tests/port_is_free.h"
#include "tests/test_files.h"
#include "tests/test_images.h"
#include "ui/dialogs/image_comparison_window.h"
#include "ui/dialogs/review_changes_window.h"
#include "whole_columns.h"
#include "widget_finder.h"
#include "window_with_timer.h"

namespace vantrel {

inline const std::size_t TowPositionWing2 =
    TimerImage::dataSetOffset(2) +
    DataSetRecord::servoOffset(DataSetOffset::towPosition, Servo::Wing);
inline const std::size_t DethermalizeDelay1Of4 =
    TimerImage::dataSetOffset(4) + DataSetRecord::dethermalizeDelayOffset(1);
inline const std::size_t WingSpan = TimerImage::pulseSpanOffset(Servo::Wing);
inline constexpr int TowPositionRow = 1;
inline constexpr const char* BackupNote = "The timer's previous image is in ";

using Rows = std::vector<std::vector<QString>>;

// The four fields the timer and the window hold differently, as the review
// lists them.
const Rows DifferingRows{{"Shared", "Sound", "on", "off"},
                         {"Data Set 2", "Tow position, Wing", "215", "40"},
                         {"Data Set 4", "Dethermalize delay1", "120 s", "300 s"},
                         {"Limits", "Wing upper limit", "2.30 ms", "2.20 ms"}};

// What a screen reader is told of a row's tick.
struct TickForScreenReader {
  bool checkable = false;
  bool checked = false;
  QString name;
};

inline TickForScreenReader tickForScreenReader(QTableWidget* table, int row) {
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
  if (view == nullptr || view->tableInterface() == nullptr) {
    return {};
  }
  QAccessibleInterface* cell = view->tableInterface()->cellAt(row, 0);
  if (cell == nullptr) {
    return {};
  }
  return {cell->state().checkable != 0, cell->state().checked != 0, cell->text(QAccessible::Name)};
}

inline bool ticked(QTableWidget* table, int row) {
  return table->item(row, 0)->checkState() == Qt::Checked;
}

// Where a click lands on the tick of a row: its box sits at the start of
// the cell, a focus margin in.
inline QPoint tickBox(QTableWidget* table, int row) {
  const QRect cell = table->visualItemRect(table->item(row, 0));
  QStyle* style = table->style();
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
  const int box = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, table);
  return {cell.left() + margin + box / 2, cell.center().y()};
}

// The timer holds `held_`; the window shows `wanted_`, which differs from it
// in the four fields of DifferingRows.
class ReviewChangesTest : public WindowWithTimer {
 protected:
  void SetUp() override {
    WindowWithTimer::SetUp();
    held_ = ShowableImage();
    held_.applyLimitDefaults();
    held_.setByte(ImageOffset::soundFlag, 1);
    held_.setByte(TowPositionWing2, 215);
    held_.dataSet(4).setDethermalizeDelay(1, 120);
    wanted_ = held_;
    wanted_.setByte(ImageOffset::soundFlag, 0);
    wanted_.setByte(TowPositionWing2, 40);
    wanted_.dataSet(4).setDethermalizeDelay(1, 300);
    wanted_.setWord(WingSpan, 6000);
    loadImage(*commands_, wanted_);
    ASSERT_EQ(imageOf(*commands_), wanted_);
    timer_.setEeprom(held_);
  }

  // Do › "Review and program..." as a user picks it. Once the review is up
  // and active, `answer` works it and closes it; what it showed is noted.
  void reviewAndProgram(const std::function<void(ReviewChangesWindow&)>& answer) {
    EventLoopWatcher watcher([&] {
      auto* review = qobject_cast<ReviewChangesWindow*>(QApplication::activeModalWidget());
      if (review == nullptr || !review->isActiveWindow()) {
        return false;
      }
      ++reviews_;
      title_ = review->windowTitle();
      summary_ = findByName<QLabel>(review, "Summary")->text();
      rows_.clear();
      QTableWidget* table = review->table();
      for (int row = 0; row < table->rowCount(); ++row) {
        rows_.push_back({table->item(row, 1)->text(), table->item(row, 2)->text(),
                         table->item(row, 3)->text(), table->item(row, 4)->text()});
      }
      answer(*review);
      return true;
    });
    menuItems_ = pickFromPopupMenu(window_.get(), "Do", "Review and program...");
    ASSERT_TRUE(timer_.waitUntilIdle(std::chrono::seconds(2)));
  }

  static void press(ReviewChangesWindow& review, const QString& button) {
    QPushButton* pushButton = findByName<QPushButton>(&review, button);
    ASSERT_NE(pushButton, nullptr) << button.toStdString();
    QTest::mouseClick(pushButton, Qt::LeftButton);
  }

  // The row made current by a click on its field's name, and Space pressed
  // where the focus then is.
  static void spaceOnRow(QTableWidget* table, int row) {
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(row, 2)).center());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  }

  std::string commands() const { return timer_.commands(); }

  // Every address a write block carried.
  std::set<int> writtenAddresses() const {
    std::set<int> addresses;
    for (const BlockFrame& block : timer_.blockFrames()) {
      if (block.command == 'w') {
        for (int address = block.start; address < block.start + block.length; ++address) {
          addresses.insert(address);
        }
      }
    }
    return addresses;
  }

  // The backup a box names: it exists and holds what the timer held.
  void expectBackupNamedIn(const QString& detail) const {
    const qsizetype at = detail.lastIndexOf(BackupNote);
    ASSERT_GE(at, 0) << detail.toStdString();
    const QString path = detail.mid(at + QString(BackupNote).size());
    EXPECT_EQ(ReadBytes(path.toStdString()), BytesOf(held_)) << path.toStdString();
  }

  // The rows "Compare with timer..." lists: data set, field, timer, window.
  Rows compareWithTimer() {
    Rows rows;
    EventLoopWatcher reader([&] {
      auto* comparison = qobject_cast<ImageComparisonWindow*>(QApplication::activeModalWidget());
      if (comparison == nullptr) {
        return false;
      }
      QTableWidget* table = comparison->table();
      for (int row = 0; row < table->rowCount(); ++row) {
        rows.push_back({table->item(row, 0)->text(), table->item(row, 1)->text(),
                        table->item(row, 2)->text(), table->item(row, 3)->text()});
      }
      QTest::keyClick(comparison, Qt::Key_Escape);
      return true;
    });
    pickFromPopupMenu(window_.get(), "Do", "Compare with timer...");
    return rows;
  }

  MessageBoxAnswerer boxes_;
  TimerImage held_;
  TimerImage wanted_;
  int reviews_ = 0;
  QString title_;
  QString summary_;
  Rows rows_;
  std::vector<QString> menuItems_;
};

}  // namespace vantrel
