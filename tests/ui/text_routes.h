// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

// The ways a text reaches a line edit besides the program's own setText:
// the keyboard, the clipboard, drag and drop, and the accessibility
// interface through which voice control and screen readers edit a text.
enum class TextRoute { Keys, Paste, Drop, Accessibility };

inline const char* routeName(TextRoute route) {
  switch (route) {
    case TextRoute::Keys:
      return "keys";
    case TextRoute::Paste:
      return "paste";
    case TextRoute::Drop:
      return "drop";
    case TextRoute::Accessibility:
      return "accessibility";
  }
  return "?";
}

// Replaces the whole text of `edit`, which has the focus, by `text` along
// `route`. Keys that the edit refuses are simply lost, as a user's are.
inline void replaceText(QLineEdit* edit, TextRoute route, const QString& text) {
  ASSERT_NE(edit, nullptr);
  switch (route) {
    case TextRoute::Keys:
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(edit, Qt::Key_Backspace);
      QTest::keyClicks(edit, text);
      break;
    case TextRoute::Paste:
      QApplication::clipboard()->setText(text);
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
      break;
    case TextRoute::Drop: {
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(edit, Qt::Key_Backspace);
      QMimeData data;
      data.setText(text);
      const QPointF at = edit->rect().center();
      QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &enter);
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &drop);
      break;
    }
    case TextRoute::Accessibility: {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
      ASSERT_NE(accessible, nullptr);
      QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
      ASSERT_NE(editable, nullptr);
      editable->replaceText(0, static_cast<int>(edit->text().size()), text);
      break;
    }
  }
}
