// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/dialog_units.h"

#include <QFontMetrics>
#include <QStringList>

namespace vantrel {

// Turns dialog units into pixels: four horizontal units make one average character width and eight
// vertical units one font height, both measured once, at construction.
DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int alphabetWidth =
      metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The average over 52 letters, rounded: an advance of 312 gives (12 + 1) / 2 = 6.
  baseX_ = (alphabetWidth / 26 + 1) / 2;
  baseY_ = metrics.height();
}

QFont DialogUnits::dialogFont() {
  QFont font;
  font.setFamilies(
      QStringList{"MS Shell Dlg 2", "Tahoma", "Segoe UI", "DejaVu Sans", "Sans Serif"});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

int DialogUnits::x(int units) const {
  // Adding half the divisor rounds to the nearest pixel: 7 units at a base of 6 give 44 / 4 = 11.
  return (units * baseX_ + 2) / 4;
}

int DialogUnits::y(int units) const {
  return (units * baseY_ + 4) / 8;
}

QRect DialogUnits::rect(int x, int y, int width, int height) const {
  return QRect(this->x(x), this->y(y), this->x(width), this->y(height));
}

}  // namespace vantrel
