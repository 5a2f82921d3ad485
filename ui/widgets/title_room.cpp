// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/title_room.h"

#include <QApplication>
#include <QFontMetrics>

namespace vantrel {

int titleRoom(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  // The icon and the three buttons are each about two lines wide.
  constexpr int Decorations = 4 * 2;
  return metrics.horizontalAdvance(title) + Decorations * metrics.height();
}

}  // namespace vantrel
