// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "config/timer_image.h"
#include "ui/commands/command_set.h"

// A copy of the configuration the window holds, to read from.
inline vantrel::TimerImage imageOf(vantrel::CommandSet& commands) {
  return commands.model().image();
}

// The window holds `image` as though a file had brought it: the history
// starts there and nothing is left to save.
inline void loadImage(vantrel::CommandSet& commands, const vantrel::TimerImage& image) {
  commands.model().load(image, commands.model().heldFile());
}

// As though the window had just saved its file: nothing is left to save.
inline void markSaved(vantrel::CommandSet& commands) {
  commands.model().noteSaved(commands.model().heldFile());
}
