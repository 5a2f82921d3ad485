// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vantrel {

class ConfigurationModel;

// After a load: the values the windows cannot show as they came are named
// in one notice over `owner`, and bringing them into range is one step,
// "Bring into range", so that undo takes the configuration back to what the
// file or the timer held. Nothing happens when every value can be shown.
void bringIntoRange(ConfigurationModel& model, QWidget* owner);

}  // namespace vantrel
