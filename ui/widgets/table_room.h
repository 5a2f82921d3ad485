// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTableWidget;
class QWidget;

namespace vantrel {

// The width `window` needs to show every column of `table`, its frame and
// a vertical scroll bar in full, inside the margins of the window's layout.
// The columns are first fitted to their contents.
int tableRoom(QTableWidget& table, const QWidget& window);

}  // namespace vantrel
