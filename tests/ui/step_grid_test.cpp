// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/step_grid.h"

#include "tests/ui/step_grid_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using vantrel::StepGrid;

namespace {

// A 4 x 3 grid: one header row, three data rows, one header column and two
// data columns, the second of which is numeric.
class StepGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.resize(400, 300);
    // Row 0 and column 0 are the headers, so this names the first data column.
    grid.setItemText(0, 1, "Text");
    grid.setItemText(0, 2, "Number");
    for (int row = 1; row < 4; ++row) {
      grid.setItemText(row, 0, QString("Row %1").arg(row));
      grid.setItemText(row, 1, "a");
      grid.setItemText(row, 2, "7");
      grid.setNumeric(row, 2, 255);
    }
    grid.show();
    // Keyboard focus needs an active window; a failure here keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
  }

  StepGrid grid{4, 3, nullptr};
  // Holds a reference to the grid, so it must be declared after it.
  StepGridDriver driver{grid};
};

}  // namespace

TEST_F(StepGridTest, CellsAreAddressedWithTheHeadersCountedIn) {
  EXPECT_EQ(grid.gridRowCount(), 4);
  EXPECT_EQ(grid.itemText(0, 2), "Number");
  EXPECT_EQ(grid.itemText(3, 0), "Row 3");
  EXPECT_EQ(grid.itemText(3, 2), "7");
  // The corner, then one step past each edge: rows run 0 to 3 and columns 0 to 2. A write there is
  // dropped, so the read after it is still empty.
  for (auto [row, column] : {std::pair{0, 0}, {-1, 1}, {4, 1}, {1, 3}, {1, -1}}) {
    EXPECT_EQ(grid.itemText(row, column), "") << row << "," << column;
    grid.setItemText(row, column, "x");
    EXPECT_EQ(grid.itemText(row, column), "") << row << "," << column;
  }
}

TEST_F(StepGridTest, HeadersHaveFixedSizesTheUserCannotDrag) {
  grid.setGridRowHeight(0, 30);
  grid.setGridColumnWidth(0, 70);
  grid.setGridColumnWidth(2, 100);
  // Row 0 and column 0 size the headers themselves, while grid column 2 is the table's own column
  // 1, as the table does not count the header.
  EXPECT_EQ(grid.horizontalHeader()->height(), 30);
  EXPECT_EQ(grid.verticalHeader()->width(), 70);
  EXPECT_EQ(grid.columnWidth(1), 100);
  for (QHeaderView* header : {grid.horizontalHeader(), grid.verticalHeader()}) {
    for (int section = 0; section < header->count(); ++section) {
      EXPECT_EQ(header->sectionResizeMode(section), QHeaderView::Fixed);
    }
  }
}

TEST_F(StepGridTest, NumericCellsTakeDigitsOnly) {
  // Keys arrive one at a time, so each refused character is dropped and the digits around it still
  // join up to 123.
  driver.type("Row 1", "Number", "1a-2 .3");
  EXPECT_EQ(grid.itemText(1, 2), "123");
  driver.type("Row 1", "Text", "1a-2 .3");
  EXPECT_EQ(grid.itemText(1, 1), "1a-2 .3");
}

TEST_F(StepGridTest, ReadOnlyCellsNeverOpenAnEditor) {
  grid.setReadOnly(2, 1);
  driver.goTo("Row 2", "Text");
  // Three ways in are tried: F2, typing a character and a double click.
  QTest::keyClick(&grid, Qt::Key_F2);
  QTest::keyClick(&grid, Qt::Key_5);
  // The rectangle is in viewport coordinates, so the click has to go to the viewport rather than
  // to the grid.
  const QRect cell = grid.visualItemRect(grid.currentItem());
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(grid.findChild<QLineEdit*>(), nullptr);
  EXPECT_EQ(grid.itemText(2, 1), "a");
}

TEST_F(StepGridTest, EndOfEditOnlyForAChangedTextWhichIsThenInTheCell) {
  QSignalSpy ends(&grid, &StepGrid::endLabelEdit);
  QString seen;
  QObject::connect(&grid, &StepGrid::endLabelEdit, &grid, [&](int row, int column, const QString&) {
    // Reading the cell inside the slot shows that the new text is stored before the signal goes
    // out.
    seen = grid.itemText(row, column);
    grid.setItemText(row, column, "rewritten");
  });

  // Retyping the same 7 does go through the editor, but the text ends equal to the old one, so
  // nothing is signalled.
  driver.type("Row 3", "Number", "7");
  EXPECT_EQ(ends.count(), 0);
  EXPECT_EQ(grid.itemText(3, 2), "7");

  driver.goTo("Row 3", "Number");
  QTest::keyClick(&grid, Qt::Key_F2);
  QTest::keyClicks(driver.editor(), "9");
  // Escape drops the edit, so the typed 9 neither reaches the cell nor raises the signal.
  QTest::keyClick(driver.editor(), Qt::Key_Escape);
  EXPECT_EQ(ends.count(), 0);
  EXPECT_EQ(grid.itemText(3, 2), "7");

  driver.type("Row 3", "Number", "42");
  ASSERT_EQ(ends.count(), 1);
  // The signal carries the cell and its former text, 7; the new text has to be read from the grid.
  EXPECT_EQ(ends.at(0), (QList<QVariant>{3, 2, "7"}));
  EXPECT_EQ(seen, "42");
  // What the slot sets outlasts the edit. It bypasses the editor, so a numeric cell takes letters
  // here.
  EXPECT_EQ(grid.itemText(3, 2), "rewritten");
}

TEST_F(StepGridTest, EveryChangeInTheEditorIsReportedWithItsText) {
  QSignalSpy changes(&grid, &StepGrid::editChange);
  driver.goTo("Row 2", "Number");
  QTest::keyClick(&grid, Qt::Key_F2);  // opening the editor is not a change
  // Reports come late, so pending events must run before a count of zero proves anything.
  QCoreApplication::processEvents();
  EXPECT_EQ(changes.count(), 0);
  // From 7 the editor goes to empty, 1, 12 and back to 1, which makes four changes.
  QTest::keyClick(driver.editor(), Qt::Key_Backspace);
  QTest::keyClicks(driver.editor(), "12");
  QTest::keyClick(driver.editor(), Qt::Key_Backspace);
  // Each change is told once the key that made it has been handled.
  EXPECT_EQ(changes.count(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return changes.count() == 4; }));
  EXPECT_EQ(changes.at(0), (QList<QVariant>{2, 2, ""}));
  EXPECT_EQ(changes.at(1), (QList<QVariant>{2, 2, "1"}));
  EXPECT_EQ(changes.at(2), (QList<QVariant>{2, 2, "12"}));
  EXPECT_EQ(changes.at(3), (QList<QVariant>{2, 2, "1"}));
  EXPECT_EQ(grid.itemText(2, 2), "7");  // the cell keeps its text until the edit ends

  // Typing on a cell opens its editor with that key as the new text.
  QTest::keyClick(driver.editor(), Qt::Key_Escape);
  driver.goTo("Row 1", "Text");
  // The x replaces the cell's a in a single change. As this is the fifth report, the Escape before
  // it added none.
  QTest::keyClick(&grid, Qt::Key_X);
  ASSERT_TRUE(QTest::qWaitFor([&] { return changes.count() == 5; }));
  EXPECT_EQ(changes.at(4), (QList<QVariant>{1, 1, "x"}));
}
