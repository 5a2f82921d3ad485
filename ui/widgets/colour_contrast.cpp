// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// Measures contrast through the luminance of two colours, and steps a colour's HSL lightness
// towards a wanted ratio. Channels run from 0 to 1 and are freed of the sRGB curve first, since
// luminance is a weighted sum of linear light.
double linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

}  // namespace

double contrastRatio(const QColor& one, const QColor& other) {
  const double a = luminance(one);
  const double b = luminance(other);
  // The brighter colour goes on top, so the order of the arguments does not matter: black and
  // white give 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Black stands out more than white from a background brighter than this.
QColor standingOut(const QColor& colour, const QColor& background, double ratio) {
  const bool darker = contrastRatio(background, Qt::black) > contrastRatio(background, Qt::white);
  float hue = 0;
  float saturation = 0;
  float lightness = 0;
  colour.getHslF(&hue, &saturation, &lightness);
  QColor result = colour;
  constexpr float Step = 0.02f;
  while (contrastRatio(result, background) < ratio && lightness > 0.0f && lightness < 1.0f) {
    // The clamp lands exactly on 0 or 1, which ends the loop when the ratio is out of reach.
    lightness = std::clamp(lightness + (darker ? -Step : Step), 0.0f, 1.0f);
    result = QColor::fromHslF(hue, saturation, lightness);
  }
  return result.toRgb();
}

}  // namespace vantrel
