// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
      return false;
    }
    for (QAction* action : menu->actions()) {
      items.push_back(action->text());
      if (action->text() == item) {
        menu->setActiveAction(action);
      }
    }
    QTest::keyClick(menu, Qt::Key_Return);
    return true;
  });
  QTest::mouseClick(pushButton, Qt::LeftButton);
  return items;
}
