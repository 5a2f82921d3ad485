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
// The arrow keys move between the cells; Tab and Shift+Tab leave the grid,
// from a cell's editor too, which keeps what was typed. Enter on a cell
// starts editing it, and in the editor ends the edit; either way the key
// goes no further, so it never presses a window's default button.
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

  // The cell's editor then takes digits only.
  void setNumeric(int row, int column);
  // The grid then never opens an editor on the cell.
  void setReadOnly(int row, int column);
  void redrawCell(int row, int column);
  void setCellToolTip(int row, int column, const QString& text);
  // Ends an edit still open as leaving the cell would: the text goes into the
  // cell, so that a store reads what the editor shows.
  void finishEdit();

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
  QTableWidgetItem* cell(int row, int column) const;
};

}  // namespace vantrel
