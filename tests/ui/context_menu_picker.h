// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "tests/ui/popup_menu_picker.h"

// Opens `widget`'s context menu with the mouse in its middle and picks
// `item`, as a user does; gives the menu's items.
inline QStringList pickFromContextMenu(QWidget& widget, const QString& item) {
  QStringList items;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QMenu* menu = settledPopupMenu();
    if (menu && items.isEmpty()) {
      for (QAction* action : menu->actions()) {
        items << action->text();
        if (action->text() == item) {
          menu->setActiveAction(action);
        }
      }
      // Posted: the command may open a modal window, whose loop must not
      // run inside this poll.
      QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); });
    }
  });
  poll.start(10);
  const QPoint point = widget.rect().center();
  QContextMenuEvent press(QContextMenuEvent::Mouse, point, widget.mapToGlobal(point));
  QApplication::sendEvent(&widget, &press);
  return items;
}
