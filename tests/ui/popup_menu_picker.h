// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

// Runs `act` on each pass of the event loop until it says it is done; stops
// with the test, whatever happened.
class EventLoopWatcher {
 public:
  explicit EventLoopWatcher(std::function<bool()> act, int intervalMilliseconds = 5) {
    QObject::connect(&timer_, &QTimer::timeout, [this, act] {
      if (act()) {
        timer_.stop();
      }
    });
    timer_.start(intervalMilliseconds);
  }

 private:
  QTimer timer_;
};

// The popup menu on screen, once it has stood there for a pass of the event
// loop. Showing a popup queues its taking of the focus; a key that closes it
// before that arrives leaves the focus to land, afterwards, on a menu no
// longer shown, and the window under it inactive for the keys that follow.
inline QMenu* settledPopupMenu() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) {
    return nullptr;
  }
  if (!menu->property("seenOnScreen").toBool()) {
    menu->setProperty("seenOnScreen", true);
    QObject::connect(
        menu, &QMenu::aboutToHide, menu, [menu] { menu->setProperty("seenOnScreen", false); },
        Qt::SingleShotConnection);
    return nullptr;
  }
  return menu;
}

// Clicks the push button `button` of `window` and picks `item` from the
// popup menu that opens, as a user does. Gives the menu's items; returns
// once the command has run.
inline std::vector<QString> pickFromPopupMenu(QWidget* window, const QString& button,
                                              const QString& item) {
  std::vector<QString> items;
  QPushButton* pushButton = nullptr;
  for (QPushButton* candidate : window->findChildren<QPushButton*>()) {
    pushButton = candidate->accessibleName() == button ? candidate : pushButton;
  }
  if (pushButton == nullptr) {
    return items;
  }
  EventLoopWatcher picker([&items, item] {
    QMenu* menu = settledPopupMenu();
    if (menu == nullptr) {
      return false;
    }
    bool found = false;
    for (QAction* action : menu->actions()) {
      items.push_back(action->text());
      if (action->text() == item && action->isEnabled()) {
        menu->setActiveAction(action);
        found = true;
      }
    }
    // A menu without the item would otherwise stay open, and the test with it.
    EXPECT_TRUE(found) << "no item to pick: " << item.toStdString();
    QTest::keyClick(menu, found ? Qt::Key_Return : Qt::Key_Escape);
    return true;
  });
  QTest::mouseClick(pushButton, Qt::LeftButton);
  return items;
}
