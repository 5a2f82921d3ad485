// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace vantrel {

// Where a top-level window's frame stands on its screen's free area (the
// screen less the desktop's panels). Before the desktop has drawn a frame
// round the window, the frame is taken to be the one the style draws.
class WindowPlacement {
 public:
  explicit WindowPlacement(QWidget& window);

  // The most the window may take inside its frame.
  QSize room() const;
  // The frame centred on the free area, or at its top left where it cannot
  // fit.
  void centre();
  // The frame moved only as far as it takes to lie inside the free area,
  // or to its top left where it cannot fit.
  void keepInside();

 private:
  QSize frameSize() const;
  void moveFrameTo(QPoint topLeft);

  QWidget& window_;
  QRect available_;
  QMargins frame_;
};

}  // namespace vantrel
