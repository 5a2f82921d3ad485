// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "config/timer_image.h"
#include "ui/windows/main_window.h"

// A copy of the configuration the window holds, to read from.
inline vantrel::TimerImage imageOf(vantrel::MainWindow& window) {
  return window.model().image();
}

// The window holds `image` as though a file had brought it: the history
// starts there and nothing is left to save.
inline void loadImage(vantrel::MainWindow& window, const vantrel::TimerImage& image) {
  window.model().load(image, window.model().heldFile());
}

// As though the window had just saved its file: nothing is left to save.
inline void markSaved(vantrel::MainWindow& window) {
  window.model().noteSaved(window.model().heldFile());
}
