// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/data_set_copy.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "message_box_answerer.h"
#include "popup_menu_picker.h"
#include "step_grid_driver.h"
#include "ui/dialogs/copy_data_set_window.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"
#include "window_with_timer.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

using Answer = QMessageBox::StandardButton;

// Picks "Copy data set..." from the real Do menu and, in the real copy
// window, the data set to copy onto, then OK; as a user would.
class CopyByHand {
 public:
  // The timer has to run before the button is pressed, because the menu and the windows it leads
  // to are served while mouseClick is still running. Tests read the results right after
  // construction.
  CopyByHand(MainWindow& window, int target) : target_(target) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { act(); });
    poll_.start(10);
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
      if (button->accessibleName() == "Do") {
        QTest::mouseClick(button, Qt::LeftButton);
      }
    }
  }

  // Set before OK is pressed, so that a later tick does not press it again. Tests assert it
  // because without it the copy window never came up and their other checks would prove nothing.
  bool chose = false;
  // The item texts in menu order. Once filled, it also tells later ticks that the menu has been
  // dealt with.
  QStringList menu;

 private:
  void act() {
    // Each press is posted: the command it runs may open a modal window,
    // whose loop must not run inside this poll.
    QMenu* popup = settledPopupMenu();
    if (popup && menu.isEmpty()) {
      for (QAction* action : popup->actions()) {
        menu << action->text();
      }
      for (QAction* action : popup->actions()) {
        if (action->text() == "Copy data set...") {
          popup->setActiveAction(action);
        }
      }
      // With the popup as context object, the key press is dropped if the popup is gone by the
      // time the timer fires.
      QTimer::singleShot(0, popup, [popup] { QTest::keyClick(popup, Qt::Key_Return); });
      return;
    }
    // Another modal window, such as the question about replacing values, fails this cast and is
    // left to the test's box answerer.
    auto* copy = qobject_cast<CopyDataSetWindow*>(QApplication::activeModalWidget());
    if (copy && copy->isVisible() && !chose) {
      chose = true;
      auto* targets = findByName<QComboBox>(copy, "onto");
      targets->setCurrentIndex(targets->findText(QString("Data Set %1").arg(target_)));
      QPushButton* ok = copy->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
      QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
    }
  }

  int target_;
  QTimer poll_;
};

class DataSetCopyTest : public WindowWithTimer {
 protected:
  void SetUp() override {
    WindowWithTimer::SetUp();
    TimerImage image = imageOf(*commands_);
    DataSetRecord first = image.dataSet(1);
    for (std::size_t offset = 0; offset < DataSetRecord::Size; ++offset) {
      first.setByte(offset, static_cast<std::uint8_t>(offset * 7 % 200));
    }
    for (int index = 0; index < DataSetRecord::DethermalizeDelayCount; ++index) {
      first.setDethermalizeDelay(index, static_cast<std::uint16_t>(300 + index));
    }
    loadImage(*commands_, image);
  }
  std::vector<std::uint8_t> bytesOf(int n) {
    TimerImage image = imageOf(*commands_);
    const auto bytes = image.dataSet(n).bytes();
    return {bytes.begin(), bytes.end()};
  }
  ScriptChart& chartOf(int n) { return *window_->page(n)->findChild<ScriptChart*>(); }
  // True when the window asks before dropping its changes; `answerer` is
  // the one box answerer alive.
  bool holdsChanges(MessageBoxAnswerer& answerer) {
    const std::size_t before = answerer.seen.size();
    answerer.answers = {Answer::Cancel};
    const bool leaves = commands_->run([this] { return commands_->files().offerToSaveChanges(); });
    return !leaves && answerer.seen.size() == before + 1 &&
           answerer.seen.back().text == "Save Changes";
  }
};

}  // namespace

TEST_F(DataSetCopyTest, IsTheLastItemOfTheDoMenu) {
  MessageBoxAnswerer answerer;
  CopyByHand copy(*window_, 2);
  EXPECT_EQ(copy.menu,
            (QStringList{"Read out!", "Program!", "Compare with timer...", "Copy data set...",
                         "Check connection", "Review and program...", "Undo", "Redo"}));
}

TEST_F(DataSetCopyTest, ReplacesADifferingPageAfterYesAndMarksTheWindowChanged) {
  // An edit not yet stored is part of what the page shows, so of the copy.
  StepGridDriver(*window_->page(1)->findChild<StepGrid*>()).type("Step 4", "Wing", "77");
  std::vector<std::uint8_t> expected = bytesOf(1);
  expected[DataSetRecord::stepOffset(4, StepColumn::Wing)] = 77;
  markSaved(*commands_);

  MessageBoxAnswerer answerer({Answer::Yes});
  CopyByHand copy(*window_, 3);
  ASSERT_TRUE(copy.chose);
  ASSERT_EQ(answerer.seen.size(), 1u);
  EXPECT_EQ(answerer.seen[0].text,
            "Data Set 3 holds other values.\n"
            "Do you want to replace them with those of Data Set 1?");
  EXPECT_EQ(answerer.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);

  EXPECT_EQ(bytesOf(3), expected);
  EXPECT_EQ(bytesOf(1), expected);
  EXPECT_EQ(commands_->session().shownDataSet(), 3);
  EXPECT_TRUE(window_->page(3)->isVisible());
  EXPECT_EQ(chartOf(3).script(), chartOf(1).script());
  EXPECT_EQ(chartOf(3).script().value(4, StepColumn::Wing), 77);
  // The copy is in the controls: storing them gives it back.
  finishEditsAsCommandsDo();
  EXPECT_EQ(bytesOf(3), expected);
  EXPECT_TRUE(holdsChanges(answerer));
}

// Copied by hand through the real menu, window and box, and taken back
// with the real Do menu: the page, its chart and the modified mark as
// they were.
TEST_F(DataSetCopyTest, ACopyByHandIsOneStepThatTheDoMenuTakesBack) {
  markSaved(*commands_);
  const std::vector<std::uint8_t> before = bytesOf(3);
  const auto script = chartOf(3).script();
  MessageBoxAnswerer answerer({Answer::Yes});
  CopyByHand copy(*window_, 3);
  ASSERT_TRUE(copy.chose);
  ASSERT_EQ(bytesOf(3), bytesOf(1));
  ASSERT_TRUE(window_->isWindowModified());

  pickFromPopupMenu(window_.get(), "Do", "Undo Copy Data Set 1 onto Data Set 3");
  EXPECT_EQ(bytesOf(3), before);
  EXPECT_EQ(chartOf(3).script(), script);
  EXPECT_FALSE(window_->isWindowModified());
  EXPECT_FALSE(holdsChanges(answerer));
}

TEST_F(DataSetCopyTest, NoLeavesThePageAndTheWindowAsTheyWere) {
  markSaved(*commands_);
  const std::vector<std::uint8_t> before = bytesOf(2);
  MessageBoxAnswerer answerer({Answer::No});
  CopyByHand copy(*window_, 2);
  ASSERT_TRUE(copy.chose);
  EXPECT_EQ(answerer.texts().size(), 1u);
  EXPECT_EQ(bytesOf(2), before);
  EXPECT_EQ(commands_->session().shownDataSet(), 1);
  EXPECT_NE(chartOf(2).script(), chartOf(1).script());
  EXPECT_FALSE(holdsChanges(answerer));
}

TEST_F(DataSetCopyTest, APageThatHoldsTheSameValuesIsNotAskedFor) {
  commands_->session().showDataSet(2);
  markSaved(*commands_);
  MessageBoxAnswerer answerer;
  CopyByHand copy(*window_, 4);
  ASSERT_TRUE(copy.chose);
  EXPECT_TRUE(answerer.seen.empty());
  EXPECT_EQ(bytesOf(4), bytesOf(2));
  EXPECT_EQ(commands_->session().shownDataSet(), 4);
  EXPECT_FALSE(holdsChanges(answerer));
}

TEST_F(DataSetCopyTest, SendsNothingWithManualConfigOn) {
  switchManualConfigOn();
  ASSERT_TRUE(timer_.waitUntilIdle(2s));
  // Counted only once the timer is idle, so that exchanges started by switching the mode on are
  // not blamed on the copy.
  const std::size_t exchanges = timer_.exchanges().size();
  MessageBoxAnswerer answerer({Answer::Yes});
  CopyByHand copy(*window_, 2);
  ASSERT_TRUE(copy.chose);
  // Without a copy that really happened, an unchanged exchange count would mean nothing.
  ASSERT_EQ(bytesOf(2), bytesOf(1));
  ASSERT_TRUE(timer_.waitUntilIdle(2s));
  EXPECT_EQ(timer_.exchanges().size(), exchanges);
}

TEST_F(DataSetCopyTest, CancellingTheWindowCopiesNothing) {
  MessageBoxAnswerer answerer;
  markSaved(*commands_);
  const std::vector<std::uint8_t> before = bytesOf(2);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [] {
    if (auto* copy = qobject_cast<CopyDataSetWindow*>(QApplication::activeModalWidget())) {
      QTest::keyClick(copy, Qt::Key_Escape);
    }
  });
  poll.start(10);
  commands_->run([this] { commands_->dataSetCopy().copyShownDataSet(); });
  EXPECT_EQ(bytesOf(2), before);
  EXPECT_FALSE(holdsChanges(answerer));
}
