// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <array>

#include "config/data_set_record.h"

namespace vantrel {

// How the script charts draw the three servo lines: each servo's hue and
// width, and the least contrast a line keeps against the chart's
// background. The look the user chose decides which lines every chart
// draws, as the palette decides the rest of its colours.
struct ChartLines {
  std::array<QColor, ServoCount> hues;
  std::array<int, ServoCount> widths;
  double contrast = 3.0;

  QColor hue(Servo servo) const { return hues[static_cast<std::size_t>(servo)]; }
  int width(Servo servo) const { return widths[static_cast<std::size_t>(servo)]; }

  static ChartLines standard();
  // Wider lines, darker and still far apart in hue, for a screen in the sun.
  static ChartLines sunlight();
  static const ChartLines& inUse();
  static void use(const ChartLines& lines);
};

}  // namespace vantrel
