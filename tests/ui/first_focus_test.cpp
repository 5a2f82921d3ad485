// SPDX-License-Identifier: GPL-3.0-or-later
// Where the focus stands when the window opens and when a window it opened
// closes, and what Enter does there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "main_window_fixture.h"
#include "popup_menu_picker.h"

using namespace vantrel;

namespace {

class FirstFocusTest : public MainWindowFixture {
 protected:
  bool stillRunning() const { return window_->isVisible() && window_->result() == 0; }
  // Runs `open`, which opens a modal window over the main window; closes it
  // with Escape once it has stood there for a pass of the event loop (as a
  // popup, it takes the focus a moment after it shows).
  void openAndClose(const std::function<void()>& open) {
    QWidget* seen = nullptr;
    bool closed = false;
    EventLoopWatcher closer([&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == window_.get() || QApplication::activePopupWidget()) {
        return false;
      }
      if (modal != seen) {
        seen = modal;
        return false;
      }
      QTest::keyClick(modal, Qt::Key_Escape);
      closed = true;
      return true;
    });
    open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }));
    // As the desktop gives the window the keyboard again.
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
};

}  // namespace

// At first start the focus is in the first field of the data set on show,
// and Enter there, or on a button Tab has reached, ends nothing: no button
// of the window takes Enter.
TEST_F(FirstFocusTest, AtFirstStartTheFirstFieldHasTheFocusAndEnterEndsNothing) {
  start();
  EXPECT_EQ(focusName(), "Delayed position, Stabilizer");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(stillRunning());
  for (QPushButton* button : window_->findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Enter);
    QTest::keyClick(button, Qt::Key_Return);
    ASSERT_TRUE(stillRunning()) << button->text().toStdString();
  }
}

// However a window over the main window was opened (a click on a button,
// a key, a menu item), the focus is back in the field it was in once that
// window closes.
TEST_F(FirstFocusTest, AfterAWindowOverItTheFocusIsBackWhereItWas) {
  start();
  struct Route {
    const char* name;
    std::function<void()> open;
  };
  const std::vector<Route> routes = {
      {"Help clicked",
       [this] { QTest::mouseClick(findButton(window_.get(), "Help"), Qt::LeftButton); }},
      {"F1", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); }},
      {"Copy data set... from the Do menu",
       [this] { pickFromPopupMenu(window_.get(), "Do", "Copy data set..."); }},
      {"Limits clicked",
       [this] { QTest::mouseClick(findButton(window_.get(), "Limits"), Qt::LeftButton); }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    spin("Tow position, Wing")->edit()->setFocus();
    ASSERT_EQ(focusName(), "Tow position, Wing");
    openAndClose(route.open);
    EXPECT_EQ(focusName(), "Tow position, Wing");
  }
}
