// SPDX-License-Identifier: GPL-3.0-or-later
// Where the focus stands once an exchange with the timer is over: the
// window is disabled while it runs, which takes the focus from its field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QSlider>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "popup_menu_picker.h"
#include "ui/services/message_box_service.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/limit_window.h"
#include "widget_finder.h"
#include "window_with_timer.h"

using namespace vantrel;

namespace {

class FocusAfterExchangeTest : public WindowWithTimer {
 protected:
  void SetUp() override {
    WindowWithTimer::SetUp();
    MessageBoxService::setHandler({});
  }
  // Closes with Escape each window that comes over `under` (boxes, the
  // comparison and review windows), once it has stood there for a pass of
  // the event loop, as a user who has read it does.
  void closeEachWindowOver(QWidget* under) {
    closer_ = std::make_unique<EventLoopWatcher>([this, under] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == under || QApplication::activePopupWidget()) {
        seen_ = nullptr;
        return false;
      }
      if (modal != seen_) {
        seen_ = modal;
        return false;
      }
      closed_ << modal->windowTitle();
      QTest::keyClick(modal, Qt::Key_Escape);
      seen_ = nullptr;
      return false;
    });
  }
  void focusOn(QWidget* widget) {
    widget->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget->window()));
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([widget] { return widget->hasFocus(); }));
  }
  // As the desktop gives the window the keyboard again.
  void backIn(QWidget* window) {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }

  QStringList closed_;

 private:
  std::unique_ptr<EventLoopWatcher> closer_;
  QWidget* seen_ = nullptr;
};

}  // namespace

// Every exchange from the Do menu gives the focus back to the field it was
// in, past the boxes and windows that come after it.
TEST_F(FocusAfterExchangeTest, TheFieldKeepsTheFocusPastEveryExchangeOfTheDoMenu) {
  closeEachWindowOver(window_.get());
  for (const char* item : {"Read out!", "Program!", "Compare with timer...", "Check connection",
                           "Review and program..."}) {
    SCOPED_TRACE(item);
    TimerImage changed = imageOf(*commands_);
    changed.setByte(ImageOffset::towErrorTimeout, changed.byte(ImageOffset::towErrorTimeout) + 1);
    loadImage(*commands_, changed);
    const std::size_t exchanges = timer_.exchanges().size();
    focusOn(spin("Tow position, Wing")->edit());
    closed_.clear();
    pickFromPopupMenu(window_.get(), "Do", item);
    EXPECT_GT(timer_.exchanges().size(), exchanges);
    EXPECT_FALSE(closed_.isEmpty());
    backIn(window_.get());
    EXPECT_EQ(focusName(), "Tow position, Wing");
  }
}

// In the limit window, Read and Program pressed with their letters leave
// the focus on the trackbar it was on.
TEST_F(FocusAfterExchangeTest, TheLimitWindowsTrackbarKeepsTheFocusPastReadAndProgram) {
  std::vector<QString> focus;
  EventLoopWatcher user([&] {
    auto* limits = qobject_cast<LimitWindow*>(QApplication::activeModalWidget());
    if (limits == nullptr || !limits->isVisible()) {
      return false;
    }
    closeEachWindowOver(limits);
    for (const char* keys : {"Alt+R", "Alt+P"}) {
      focusOn(findByName<QSlider>(limits, "Wing lower limit"));
      const std::size_t exchanges = timer_.exchanges().size();
      const qsizetype boxes = closed_.size();
      QTest::keySequence(QApplication::focusWidget(), QKeySequence(keys));
      // The letter presses its button a moment later, as a click does.
      EXPECT_TRUE(QTest::qWaitFor([&] { return closed_.size() > boxes; })) << keys;
      EXPECT_GT(timer_.exchanges().size(), exchanges) << keys;
      backIn(limits);
      focus.push_back(focusName());
    }
    QTest::keyClick(limits, Qt::Key_Escape);
    return true;
  });
  QTest::mouseClick(findButton(window_.get(), "Limits"), Qt::LeftButton);
  EXPECT_EQ(focus, (std::vector<QString>{"Wing lower limit", "Wing lower limit"}));
  EXPECT_EQ(closed_.size(), 2);
}
