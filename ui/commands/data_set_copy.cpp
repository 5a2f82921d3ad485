// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/data_set_copy.h"

#include <algorithm>

#include "ui/services/message_box_service.h"
#include "ui/windows/copy_data_set_window.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/main_window.h"

namespace vantrel {

void DataSetCopy::copyShownPage() {
  const int source = window_.shownPage();
  CopyDataSetWindow choice(source, &window_);
  if (choice.exec() == QDialog::Accepted) {
    copy(source, choice.target());
  }
}

// Both pages are taken as they show, edits not yet stored included: the
// copy is what the user sees on the one page, the question is about what
// the user sees on the other.
bool DataSetCopy::copy(int source, int target) {
  if (source == target) {
    return false;
  }
  for (const int n : {source, target}) {
    window_.page(n)->finishEdits();
    window_.page(n)->transferDataSet(TransferDirection::ToRecord);
  }
  const DataSetRecord from = window_.image().dataSet(source);
  DataSetRecord onto = window_.image().dataSet(target);
  if (!std::ranges::equal(from.bytes(), onto.bytes())) {
    if (!confirmReplace(source, target)) {
      return false;
    }
    std::ranges::copy(from.bytes(), onto.bytes().begin());
    window_.page(target)->transferDataSet(TransferDirection::ToControls);
    window_.markUnsavedChanges();
  }
  window_.showDataSet(target);
  return true;
}

bool DataSetCopy::confirmReplace(int source, int target) {
  const QString question = QString(
                               "Data Set %1 holds other values.\n"
                               "Do you want to replace them with those of Data Set %2?")
                               .arg(target)
                               .arg(source);
  return MessageBoxService::show(&window_, {question, MessageIcon::Question,
                                            MessageButtons::YesNo}) == MessageAnswer::Yes;
}

}  // namespace vantrel
