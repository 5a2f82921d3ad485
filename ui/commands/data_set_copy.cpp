// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/data_set_copy.h"

#include <algorithm>

#include "ui/dialogs/copy_data_set_window.h"
#include "ui/model/configuration_model.h"
#include "ui/model/edit_session.h"
#include "ui/services/message_box_service.h"

namespace vantrel {

void DataSetCopy::copyShownDataSet() {
  const int source = session_.shownDataSet();
  CopyDataSetWindow choice(source, owner_);
  if (choice.exec() == QDialog::Accepted) {
    copy(source, choice.target());
  }
}

// Both data sets are taken as the configuration holds them, which is what
// the pages show once a command has finished their edits: the copy is what
// the user sees on the one page, the question is about the other.
bool DataSetCopy::copy(int source, int target) {
  if (source == target) {
    return false;
  }
  TimerImage after = model_.image();
  const DataSetRecord from = after.dataSet(source);
  const DataSetRecord onto = after.dataSet(target);
  if (!std::ranges::equal(from.bytes(), onto.bytes())) {
    if (!confirmReplace(source, target)) {
      return false;
    }
    std::ranges::copy(from.bytes(), onto.bytes().begin());
    //: A step of the edit history, shown after "Undo"/"Redo".
    model_.edit(tr("Copy Data Set %1 onto Data Set %2").arg(source).arg(target), after);
  }
  session_.showDataSet(target);
  return true;
}

bool DataSetCopy::confirmReplace(int source, int target) {
  const QString question = tr("Data Set %1 holds other values.\n"
                              "Do you want to replace them with those of Data Set %2?")
                               .arg(target)
                               .arg(source);
  return MessageBoxService::show(owner_, {question, MessageIcon::Question,
                                          MessageButtons::YesNo}) == MessageAnswer::Yes;
}

}  // namespace vantrel
