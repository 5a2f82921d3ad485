// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/table_room.h"

#include <QLayout>
#include <QScrollBar>
#include <QTableWidget>

namespace vantrel {

// Sums widths in pixels and leaves the window's size alone, but changes the table, whose columns
// are refitted before they are measured.
int tableRoom(QTableWidget& table, const QWidget& window) {
  table.resizeColumnsToContents();
  // The size hint gives the bar's width even while the bar is hidden.
  int width = 2 * table.frameWidth() + table.verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < table.columnCount(); ++column) {
    width += table.columnWidth(column);
  }
  if (const QLayout* layout = window.layout()) {
    const QMargins margins = layout->contentsMargins();
    width += margins.left() + margins.right();
  }
  return width;
}

}  // namespace vantrel
