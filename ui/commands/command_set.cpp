// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/command_set.h"

#include "config/stored_settings.h"

namespace vantrel {

CommandSet::CommandSet(SettingsStore& settings) : settings_(settings) {
  const StoredSettings stored(settings_);
  session_.setPortName(QString::fromStdString(stored.port()));
  session_.setFileName(QString::fromStdString(stored.fileName()));
  model_.load(TimerImage::withLimitDefaults(), {});
}

}  // namespace vantrel
