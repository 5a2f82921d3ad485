// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "config/timer_image.h"
#include "message_box_answerer.h"
#include "popup_menu_picker.h"
#include "step_grid_driver.h"
#include "text_routes.h"
#include "ui/commands/data_set_copy.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/limit_window.h"
#include "widget_finder.h"
#include "window_with_timer.h"

inline constexpr std::size_t TowErrorTimeout = vantrel::ImageOffset::towErrorTimeout;

using Positions = std::array<std::uint8_t, 3>;

// The window on a simulated timer, with the ways the history tests reach
// its menus, fields and what was sent.
class UndoRedoTest : public WindowWithTimer {
 protected:
  std::uint8_t byteAt(std::size_t offset) { return imageOf(*commands_).byte(offset); }
  // Picks `item` from the real Do menu; gives the menu's items.
  std::vector<QString> pickFromDoMenu(const QString& item) {
    return pickFromPopupMenu(window_.get(), "Do", item);
  }
  // The window is active again (a menu or a window that closed hands the
  // activation back from the event loop) and `widget` has the focus.
  void focusOn(QWidget* widget) {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([widget] { return widget->hasFocus(); }));
  }
  void pressKeys(const QKeySequence& keys) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keySequence(QApplication::focusWidget(), keys);
  }
  void typeAndLeave(vantrel::SpinEdit* edit, TextRoute route, const QString& text) {
    focusOn(edit->edit());
    replaceText(edit->edit(), route, text);
    QTest::keyClick(edit->edit(), Qt::Key_Tab);
  }
  vantrel::SpinEdit* pageEdit(const QString& name) {
    return findByName<vantrel::SpinEdit>(window_->page(1), name);
  }
  bool lastSentIs(const Positions& positions) const {
    return QTest::qWaitFor(
        [&] {
          return timer_.waitUntilIdle(std::chrono::milliseconds(0)) && !sent().empty() &&
                 sent().back() == positions;
        },
        5000);
  }
  // The Do menu's items, the menu closed again with Escape.
  std::vector<QString> doMenuItems() {
    std::vector<QString> items;
    EventLoopWatcher reader([&items] {
      QMenu* menu = settledPopupMenu();
      if (menu == nullptr) {
        return false;
      }
      for (const QAction* action : menu->actions()) {
        items.push_back(action->isEnabled() ? action->text() : action->text() + " (greyed)");
      }
      QTest::keyClick(menu, Qt::Key_Escape);
      return true;
    });
    QTest::mouseClick(findButton(window_.get(), "Do"), Qt::LeftButton);
    return items;
  }
  // A file in `dir` that holds what the window shows.
  QString writeShownImage(const QTemporaryDir& dir) {
    const QString file = dir.filePath("wing.vtl");
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(imageOf(*commands_).bytes().data()),
              vantrel::TimerImage::Size);
    return file;
  }
  QString undoItem() {
    const std::vector<QString> items = doMenuItems();
    return items.size() >= 2 ? items[items.size() - 2] : QString();
  }
};
