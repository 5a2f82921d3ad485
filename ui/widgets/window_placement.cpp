// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace vantrel {

namespace {

const QScreen* screenOf(const QWidget& window) {
  if (const QWindow* handle = window.windowHandle()) {
    return handle->screen();
  }
  return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// Past the free area's end, the frame's start goes back; never before its
// start.
int within(int start, int length, int areaStart, int areaLength) {
  return std::max(std::min(start, areaStart + areaLength - length), areaStart);
}

}  // namespace

WindowPlacement::WindowPlacement(QWidget& window) : window_(window) {
  if (const QScreen* screen = screenOf(window)) {
    available_ = screen->availableGeometry();
  }
  frame_ = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
  if (frame_.isNull()) {
    const QStyle* style = window.style();
    const int edge = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    frame_ = QMargins(edge, edge + style->pixelMetric(QStyle::PM_TitleBarHeight), edge, edge);
  }
}

QSize WindowPlacement::room() const {
  return available_.size().shrunkBy(frame_);
}

void WindowPlacement::centre() {
  const QSize frame = frameSize();
  moveFrameTo({available_.left() + (available_.width() - frame.width()) / 2,
               available_.top() + (available_.height() - frame.height()) / 2});
}

void WindowPlacement::keepInside() {
  moveFrameTo(window_.frameGeometry().topLeft());
}

QSize WindowPlacement::frameSize() const {
  return window_.size().grownBy(frame_);
}

// A top-level window's position is its frame's.
void WindowPlacement::moveFrameTo(QPoint topLeft) {
  const QSize frame = frameSize();
  window_.move(within(topLeft.x(), frame.width(), available_.left(), available_.width()),
               within(topLeft.y(), frame.height(), available_.top(), available_.height()));
}

}  // namespace vantrel
