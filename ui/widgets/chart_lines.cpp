// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/chart_lines.h"

namespace vantrel {

namespace {

ChartLines& current() {
  static ChartLines lines = ChartLines::standard();
  return lines;
}

}  // namespace

// Blue, vermilion and green, far apart in hue; those who cannot tell red
// from green still have the line widths. Each line is narrower than the one
// drawn before it, so that three lines on the same position show as three
// bands, each servo's colour in view. 3:1 is the least contrast the
// accessibility guidelines ask of lines against their background.
ChartLines ChartLines::standard() {
  return {{QColor(0x21, 0x66, 0xc4), QColor(0xd5, 0x5e, 0x00), QColor(0x1b, 0x9e, 0x3e)},
          {6, 4, 2},
          3.0};
}

// In bright light colours wash out first, so the lines stand on their
// darkness (as much contrast as the texts ask) and on their widths, which
// stay apart by three pixels.
ChartLines ChartLines::sunlight() {
  return {{QColor(0x00, 0x3d, 0xd6), QColor(0xc2, 0x3b, 0x00), QColor(0x00, 0x70, 0x20)},
          {9, 6, 3},
          7.0};
}

const ChartLines& ChartLines::inUse() {
  return current();
}

void ChartLines::use(const ChartLines& lines) {
  current() = lines;
}

}  // namespace vantrel
