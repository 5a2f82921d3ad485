// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace vantrel {

// The contrast ratio of two colours as the web's accessibility guidelines
// measure it: 1 for the same colour, 21 for black on white.
double contrastRatio(const QColor& one, const QColor& other);

// `colour` with its hue kept, made lighter on a dark background or darker on
// a light one until it stands out from it by at least `ratio`, as far as
// that can go.
QColor standingOut(const QColor& colour, const QColor& background, double ratio);

}  // namespace vantrel
