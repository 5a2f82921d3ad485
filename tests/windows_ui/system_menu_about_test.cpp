// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's system menu ends with the About item, and choosing it
// shows the About box, as the system sends the choice: a WM_SYSCOMMAND.

#include <windows.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <vector>

#include "tests/ui/main_window_fixture.h"

namespace {

constexpr UINT AboutCommand = 0x0010;

class SystemMenuAboutTest : public MainWindowFixture {
 protected:
  HWND windowHandle() { return reinterpret_cast<HWND>(window_->winId()); }

  // Sends the system command as the system menu does, and gives the titles
  // of the modal windows that came up, each closed once it is up.
  std::vector<QString> boxesShownFor(WPARAM command) {
    std::vector<QString> titles;
    QTimer closer;
    QPointer<QWidget> closed;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal != closed && modal->isVisible()) {
        closed = modal;
        titles.push_back(modal->windowTitle());
        QTest::keyClick(modal, Qt::Key_Escape);
      }
    });
    closer.start(10);
    PostMessageW(windowHandle(), WM_SYSCOMMAND, command, 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !titles.empty() && QApplication::activeModalWidget() == nullptr; }, 5000));
    return titles;
  }
};

}  // namespace

TEST_F(SystemMenuAboutTest, TheSystemMenuEndsWithASeparatorAndTheAboutItem) {
  start();
  HMENU menu = GetSystemMenu(windowHandle(), FALSE);
  ASSERT_NE(menu, nullptr);
  const int count = GetMenuItemCount(menu);
  ASSERT_GE(count, 2);
  wchar_t text[64] = {};
  ASSERT_GT(GetMenuStringW(menu, count - 1, text, 64, MF_BYPOSITION), 0);
  EXPECT_EQ(QString::fromWCharArray(text), "&About VantrelProg...");
  EXPECT_EQ(GetMenuItemID(menu, count - 1), AboutCommand);
  MENUITEMINFOW separator = {};
  separator.cbSize = sizeof separator;
  separator.fMask = MIIM_FTYPE;
  ASSERT_TRUE(GetMenuItemInfoW(menu, count - 2, TRUE, &separator));
  EXPECT_TRUE(separator.fType & MFT_SEPARATOR);
}

TEST_F(SystemMenuAboutTest, ChoosingTheAboutItemShowsTheAboutBox) {
  start();
  EXPECT_EQ(boxesShownFor(AboutCommand), std::vector<QString>{"About VantrelProg"});
  EXPECT_TRUE(window_->isVisible());
}

// The system keeps the low four bits of a system command for itself.
TEST_F(SystemMenuAboutTest, TheLowFourBitsOfTheCommandDoNotMatter) {
  start();
  EXPECT_EQ(boxesShownFor(AboutCommand | 0x000F), std::vector<QString>{"About VantrelProg"});
}
