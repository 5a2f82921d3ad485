// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/dialog_units.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace vantrel {

namespace {

// The font whose metrics give the base units. Windows reads its dialog
// units from the dialog font's GDI text metrics. On a scaled screen Qt
// draws the same font through DirectWrite, whose line height follows the
// font's typographic metrics where the font asks for them: for the Tahoma
// of the Windows test run a fifth less than GDI's, which would squash
// every row of the layout while the text keeps its size. Full hinting is
// what Qt serves through GDI at every scale.
QFont measuredFont(const QFont& font) {
#ifdef Q_OS_WIN
  QFont measured = font;
  measured.setHintingPreference(QFont::PreferFullHinting);
  return measured;
#else
  return font;
#endif
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) : font_(font) {
  const QFontMetrics metrics(measuredFont(font));
  const int alphabetWidth =
      metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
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
  const int left = this->x(widened(x));
  return QRect(left, this->y(y), this->x(widened(x + width)) - left, this->y(height));
}

int DialogUnits::across(const QString& text) const {
  return acrossPixels(QFontMetrics(font_).size(Qt::TextShowMnemonic, text).width());
}

int DialogUnits::acrossPixels(int pixels) const {
  // One more than the quotient, so that x() of the result, which rounds,
  // never comes out short of the pixels.
  return pixels * 4 / baseX_ + 1;
}

void DialogUnits::widenAt(int x, int units) {
  if (units <= 0) {
    return;
  }
  for (Widening& widening : widenings_) {
    if (widening.at == x) {
      widening.units = std::max(widening.units, units);
      return;
    }
  }
  widenings_.push_back({x, units});
}

int DialogUnits::overrun(int x, int pixels, int limit) const {
  return std::max(0, x + acrossPixels(pixels) - limit);
}

int DialogUnits::widened(int x) const {
  int moved = x;
  for (const Widening& widening : widenings_) {
    if (x >= widening.at) {
      moved += widening.units;
    }
  }
  return moved;
}

}  // namespace vantrel
