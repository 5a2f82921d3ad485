// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "config/stored_settings.h"
#include "message_box_closer.h"
#include "step_grid_driver.h"
#include "ui/services/message_box_service.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"
#include "window_with_timer.h"

using namespace vantrel;

namespace {

// Manual Config ticked while the timer was there, then the port went away
// (here: a name that names no device). Every box is the real one, closed by
// the test once it is up.
class PortGoneTest : public WindowWithTimer {
 protected:
  void SetUp() override {
    WindowWithTimer::SetUp();
    switchManualConfigOn();
    StoredSettings(store_).setPort("/dev/vantrel-unplugged");
    MessageBoxService::setHandler({});
    boxes_ = std::make_unique<MessageBoxCloser>();
  }
  void TearDown() override { boxes_.reset(); }

  std::size_t boxCount() const { return boxes_->texts.size(); }
  bool boxesReach(std::size_t count) const {
    return QTest::qWaitFor([&] { return boxCount() >= count; }, 3000) && boxCount() == count;
  }
  // No further box comes while nothing is typed.
  bool quietAfter(std::size_t count) const {
    return !QTest::qWaitFor([&] { return boxCount() > count; }, 500);
  }
  // What a desktop does once a box has gone: the window under it is active
  // again, and its focus widget has the focus back.
  void reactivated() {
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  SpinEdit* edit(const QString& name) const { return findByName<SpinEdit>(window_->page(1), name); }

  std::unique_ptr<MessageBoxCloser> boxes_;
};

}  // namespace

TEST_F(PortGoneTest, TypingInAStepCellShowsOneBoxPerKeyAndTheWindowLivesOn) {
  StepGrid* grid = window_->page(1)->findChild<StepGrid*>();
  StepGridDriver driver(*grid);
  driver.goTo("Step 3", "Wing");
  const QString keys = "472";
  for (qsizetype i = 0; i < keys.size(); ++i) {
    // The first key opens the cell's editor; a box ends the edit, so each
    // further key opens it again.
    QTest::keyClicks(QApplication::focusWidget(), keys.mid(i, 1));
    ASSERT_TRUE(boxesReach(static_cast<std::size_t>(i + 1))) << i;
    EXPECT_EQ(boxes_->texts.back(), "Port busy or not exist!");
    reactivated();
  }
  EXPECT_TRUE(quietAfter(3));
  EXPECT_TRUE(window_->isVisible());
  // The last key's text is what the cell holds once its edit ended.
  EXPECT_EQ(grid->itemText(3, 2), "2");
}

TEST_F(PortGoneTest, AFocusThatComesBackAfterTheBoxSendsNothing) {
  SpinEdit* stabilizer = edit("Circle position, Stabilizer");
  QTest::mouseClick(stabilizer->edit(), Qt::LeftButton);
  ASSERT_TRUE(boxesReach(1));
  // Closing the box gives the focus back to the edit: no action of the user.
  reactivated();
  ASSERT_TRUE(stabilizer->edit()->hasFocus());
  EXPECT_TRUE(quietAfter(1));

  // Typing is input: one box per keystroke, and none in between.
  stabilizer->edit()->selectAll();
  QTest::keyClick(stabilizer->edit(), Qt::Key_4);
  ASSERT_TRUE(boxesReach(2));
  reactivated();
  QTest::keyClick(stabilizer->edit(), Qt::Key_2);
  ASSERT_TRUE(boxesReach(3));
  reactivated();
  EXPECT_TRUE(quietAfter(3));
  EXPECT_EQ(stabilizer->text(), "42");

  // Tab is the user's own focus change: it tries once more.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(boxesReach(4));
  EXPECT_TRUE(quietAfter(4));
  EXPECT_EQ(boxes_->texts, std::vector<QString>(4, "Port busy or not exist!"));
}
