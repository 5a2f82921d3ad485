// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/table_room.h"

#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

namespace vantrel {

int tableRoom(QTableWidget& table, const QWidget& window) {
  table.resizeColumnsToContents();
  int width = 2 * table.frameWidth() + table.verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < table.columnCount(); ++column) {
    width += table.columnWidth(column);
  }
  // A last column that stretches into the room left is never narrower than
  // the head's default section: the table would scroll sideways by the rest.
  const QHeaderView* heads = table.horizontalHeader();
  if (heads->stretchLastSection() && table.columnCount() > 0) {
    width += std::max(0, heads->defaultSectionSize() - table.columnWidth(table.columnCount() - 1));
  }
  if (const QLayout* layout = window.layout()) {
    const QMargins margins = layout->contentsMargins();
    width += margins.left() + margins.right();
  }
  return width;
}

}  // namespace vantrel
