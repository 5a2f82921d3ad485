// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

namespace vantrel {

// The application icon: a glider over a timer dial. One drawing, kept as an
// SVG resource, gives the window's icon and the icon files that are installed
// for the desktop, so the two never drift apart.
class AppIcon {
 public:
  static QIcon make();
  // The drawing at size x size pixels on a transparent ground.
  static QImage render(int size);
};

}  // namespace vantrel
