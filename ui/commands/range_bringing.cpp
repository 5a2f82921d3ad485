// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/range_bringing.h"

#include <QCoreApplication>

#include "ui/dialogs/range_notice.h"
#include "ui/model/configuration_model.h"

namespace vantrel {

void bringIntoRange(ConfigurationModel& model, QWidget* owner) {
  const RangeNotice::Brought brought = RangeNotice::bringIntoRange(model.image());
  if (RangeNotice::show(owner, brought.named)) {
    //: A step of the edit history, shown after "Undo"/"Redo".
    model.edit(QCoreApplication::translate("vantrel::RangeBringing", "Bring into range"),
               brought.image);
  }
}

}  // namespace vantrel
