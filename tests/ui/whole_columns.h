// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHeaderView>
#include <QScrollBar>
#include <QString>
#include <QTableView>
#include <algorithm>

// What of a table's columns a user cannot see whole without scrolling
// sideways: empty when every column shows whole.
inline QString cutColumns(const QTableView& table) {
  QString cut;
  if (table.horizontalScrollBar()->isVisible()) {
    cut += "a horizontal scroll bar shows; ";
  }
  // The table's own measure is only public on the view it derives from.
  const QAbstractItemView& view = table;
  int needed = 0;
  for (int column = 0; column < table.model()->columnCount(); ++column) {
    const int content =
        std::max(view.sizeHintForColumn(column), table.horizontalHeader()->sectionSizeHint(column));
    needed += content;
    if (table.columnWidth(column) < content) {
      cut += QString("column %1 is %2 of %3 wide; ")
                 .arg(column)
                 .arg(table.columnWidth(column))
                 .arg(content);
    }
  }
  if (table.viewport()->width() < needed) {
    cut += QString("the columns need %1, the table shows %2")
               .arg(needed)
               .arg(table.viewport()->width());
  }
  return cut;
}
