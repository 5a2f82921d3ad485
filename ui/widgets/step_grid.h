// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

namespace vantrel {

// An editable grid with one fixed header row and one fixed header column that
// stay in place while the cells scroll. Cells are addressed with the headers
// counted in: row 0 is the header row, column 0 the header column, and the
// data cells start at (1, 1). The headers live in the table's header views,
// so the table's own accessibility names each cell by its row and column
// headers.
//
// The arrow keys move between the cells, and Tab and Shift+Tab leave the
// grid. In a cell's editor, Tab and Shift+Tab end the edit and open the next
// or the previous cell that can be edited, row after row, as a spreadsheet
// does; so do Right at the end of the text and Left at its start. Tab after
// the last such cell, and Shift+Tab before the first, end the edit and leave
// the grid. Enter on a cell starts editing it, and in the editor ends the
// edit; either way the key goes no further, so it never presses a window's
// default button.
class StepGrid : public QTableWidget {
  Q_OBJECT

 public:
  // The counts include the header row and column. The user cannot drag the
  // borders of rows or columns.
  StepGrid(int rows, int columns, QWidget* parent);

  int gridRowCount() const { return rowCount() + 1; }
  void setGridRowHeight(int row, int pixels);
  void setGridColumnWidth(int column, int pixels);

  // The empty text for a cell outside the grid and for the corner.
  QString itemText(int row, int column) const;
  void setItemText(int row, int column, const QString& text);

  // The cell's editor then takes only numbers from 0 up to `largest`, with
  // at most `decimals` digits after the decimal mark; `largest` counts in
  // units of the last decimal (510 with two decimals is 5.10). A key, a
  // paste or any other text that would go past it is refused.
  void setNumeric(int row, int column, int largest, int decimals = 0);
  // The grid then never opens an editor on the cell.
  void setReadOnly(int row, int column);
  void redrawCell(int row, int column);
  // The cell's tool tip, and what What's This (Shift+F1 on the cell) says.
  void setCellHelp(int row, int column, const QString& toolTip, const QString& whatsThis);
  // Ends an edit still open as leaving the cell would: the text goes into the
  // cell, so that a store reads what the editor shows.
  void finishEdit();
  // An edit is open and its text is not the cell's.
  bool editorChanged() const;

  // The next (or previous) cell after `from` that the user may edit, row
  // after row; none past the last one (or before the first).
  static QModelIndex editableNeighbour(const QModelIndex& from, bool forward);

 signals:
  // The user ended an edit that changed the cell's text; the new text is
  // already in the cell and may be rewritten by the receiver.
  void endLabelEdit(int row, int column, const QString& previousText);
  // Every change of the text in a cell's editor, however it came (keys,
  // paste, drop, an assistive tool), from the event loop right after it.
  void editChange(int row, int column, const QString& editorText);
  // Escape closed a cell's editor: the cell shows what it held before.
  void editReverted(int row, int column);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  bool showCellHelp();
  QTableWidgetItem* cell(int row, int column) const;
};

}  // namespace vantrel
