// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "config/stored_settings.h"
#include "message_box_closer.h"
#include "queued_events.h"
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
  // No further box comes: a box opens in the event that asks for it, or in
  // one that event queued, and none can open once those have run.
  bool quietAfter(std::size_t count) const { return runQueuedEvents() && boxCount() == count; }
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

// The box comes once and unticks Manual Config, as ticking it with no port
// does: the keys that follow are the user's typing, not more boxes.
TEST_F(PortGoneTest, TypingInAStepCellShowsOneBoxAndUnticksManualConfig) {
  StepGrid* grid = window_->page(1)->findChild<StepGrid*>();
  StepGridDriver driver(*grid);
  driver.goTo("Step 3", "Wing");
  // The first key opens the cell's editor and tries the port; the box
  // leaves the edit open.
  QTest::keyClicks(QApplication::focusWidget(), "4");
  ASSERT_TRUE(boxesReach(1));
  EXPECT_EQ(boxes_->texts.back(), "Port busy or not exist!");
  reactivated();
  EXPECT_EQ(commands_->session().manualConfig(), 0);
  EXPECT_FALSE(control<QCheckBox>("Manual Config")->isChecked());

  // The keys that follow go on with the typing; the cell takes no number
  // past 255.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
  EXPECT_TRUE(quietAfter(1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return grid->itemText(3, 2) == "47"; }));
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(PortGoneTest, AFocusOrEditsAfterTheBoxSendNothing) {
  SpinEdit* stabilizer = edit("Circle position, Stabilizer");
  QTest::mouseClick(stabilizer->edit(), Qt::LeftButton);
  ASSERT_TRUE(boxesReach(1));
  // Closing the box gives the focus back to the edit: no action of the user.
  reactivated();
  ASSERT_TRUE(stabilizer->edit()->hasFocus());
  EXPECT_FALSE(control<QCheckBox>("Manual Config")->isChecked());

  stabilizer->edit()->selectAll();
  QTest::keyClicks(stabilizer->edit(), "42");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(quietAfter(1));
  EXPECT_EQ(stabilizer->text(), "42");
  EXPECT_EQ(boxes_->texts, std::vector<QString>{"Port busy or not exist!"});
}
