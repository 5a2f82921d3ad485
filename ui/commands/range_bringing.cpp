// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/range_bringing.h"

#include "ui/dialogs/range_notice.h"
#include "ui/model/configuration_model.h"

namespace vantrel {

void bringIntoRange(ConfigurationModel& model, QWidget* owner) {
  const RangeNotice::Brought brought = RangeNotice::bringIntoRange(model.image());
  if (RangeNotice::show(owner, brought.named)) {
    model.edit("Bring into range", brought.image);
  }
}

}  // namespace vantrel
