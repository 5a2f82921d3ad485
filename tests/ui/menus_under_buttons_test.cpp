// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "main_window_fixture.h"
#include "popup_menu_picker.h"

using namespace vantrel;

namespace {

class MenusUnderButtons : public MainWindowFixture {
 protected:
  // Where the popup opened by `open` appears; it is closed again.
  QPoint popupPlace(const std::function<void()>& open) {
    // The window the last menu closed over is active again first.
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QPoint place(-1, -1);
    EventLoopWatcher reader([&place] {
      QMenu* menu = settledPopupMenu();
      if (menu == nullptr) {
        return false;
      }
      place = menu->geometry().topLeft();
      QTest::keyClick(menu, Qt::Key_Escape);
      return true;
    });
    open();
    // A button's letter presses it as a click does, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&place] { return place != QPoint(-1, -1); }));
    return place;
  }
};

}  // namespace

// Opened by Alt and the button's letter, by the space bar on the button or
// by a click, with the mouse elsewhere, each menu stands under its button.
TEST_F(MenusUnderButtons, EachMenuOpensUnderItsButtonWhereverTheMouseIs) {
  start();
  QCursor::setPos(window_->mapToGlobal(QPoint(window_->width() - 5, window_->height() - 5)));
  for (const char* name : {"File", "Do"}) {
    SCOPED_TRACE(name);
    QPushButton* button = findButton(window_.get(), name);
    ASSERT_NE(button, nullptr);
    const QPoint under = button->mapToGlobal(QPoint(0, button->height()));
    const QKeyCombination letter(Qt::AltModifier, name[0] == 'F' ? Qt::Key_F : Qt::Key_D);
    EXPECT_EQ(popupPlace([&] { QTest::keySequence(window_.get(), QKeySequence(letter)); }), under);
    EXPECT_EQ(popupPlace([&] {
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Space);
              }),
              under);
    EXPECT_EQ(popupPlace([&] { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, 3)); }),
              under);
  }
}
