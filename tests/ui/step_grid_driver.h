// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "ui/widgets/step_grid.h"

// Drives a step grid the way a user does: finds a cell by its row and column
// headers through the table's accessibility, as a screen reader would, and
// edits it through the grid's own in-place editor. The grid's window must be
// active so that the editor takes the keyboard.
class StepGridDriver {
 public:
  explicit StepGridDriver(vantrel::StepGrid& grid) : grid_(grid) {}

  // Makes the cell current and gives the grid the focus.
  void goTo(const QString& rowHead, const QString& columnHead) {
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(&grid_)->tableInterface();
    for (int row = 0; row < table->rowCount(); ++row) {
      for (int column = 0; column < table->columnCount(); ++column) {
        QAccessibleTableCellInterface* cell = table->cellAt(row, column)->tableCellInterface();
        if (headerText(cell->rowHeaderCells()) == rowHead &&
            headerText(cell->columnHeaderCells()) == columnHead) {
          grid_.setCurrentCell(row, column);
          grid_.setFocus();
          return;
        }
      }
    }
    FAIL() << "no cell " << rowHead.toStdString() << ", " << columnHead.toStdString();
  }

  // The open in-place editor, or none.
  QLineEdit* editor() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

  // Opens the cell's editor with F2 and leaves it open.
  QLineEdit* open(const QString& rowHead, const QString& columnHead) {
    goTo(rowHead, columnHead);
    QTest::keyClick(&grid_, Qt::Key_F2);
    return editor();
  }

  // Opens the cell's editor, replaces its text by typing and ends the edit
  // with Return.
  void type(const QString& rowHead, const QString& columnHead, const QString& text) {
    QLineEdit* edit = open(rowHead, columnHead);
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    // The grid commits an edit ended with Return from its event loop.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == &grid_; }));
  }

 private:
  // A cell's header cells are made for the asker and kept by no one: they
  // are handed to the accessibility cache here so that they are freed.
  static QString headerText(const QList<QAccessibleInterface*>& headers) {
    const QString text = headers.isEmpty() ? QString() : headers.front()->text(QAccessible::Name);
    for (QAccessibleInterface* header : headers) {
      QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    }
    return text;
  }

  vantrel::StepGrid& grid_;
};
