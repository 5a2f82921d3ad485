// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/command_set.h"

#include "config/image_in_range.h"
#include "config/stored_settings.h"

namespace vantrel {

CommandSet::CommandSet(SettingsStore& settings) : settings_(settings) {
  const StoredSettings stored(settings_);
  session_.setPortName(QString::fromStdString(stored.port()));
  session_.setFileName(QString::fromStdString(stored.fileName()));
  // Construction values the controls cannot show are shown in range, and
  // that is where the history starts.
  model_.load(ImageInRange(TimerImage::withLimitDefaults()).image(), {});
}

}  // namespace vantrel
