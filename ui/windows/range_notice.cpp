// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/range_notice.h"

#include "ui/services/message_box_service.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/data_set_page.h"

namespace vantrel {

namespace {

// Every page has edits of the same names, so the page says which one it is.
QString fieldName(const SpinEdit& edit) {
  // The cast gives null when the parent is not a data set page; the edit's own name then stands
  // alone.
  const auto* page = qobject_cast<const DataSetPage*>(edit.parentWidget());
  return page ? QString("%1: %2").arg(page->title(), edit.accessibleName()) : edit.accessibleName();
}

}  // namespace

QStringList RangeNotice::broughtIntoRange(const QWidget& window) {
  QStringList fields;
  // The search is recursive, so edits nested inside the pages are found from the window as well.
  for (const SpinEdit* edit : window.findChildren<SpinEdit*>()) {
    // Tests whether a value is present, not whether it is nonzero: an edit brought up from 0 is
    // listed too.
    if (const std::optional<int> before = edit->broughtFrom()) {
      fields << QString("%1 %2 \u2192 %3")
                    .arg(fieldName(*edit), edit->shownText(*before), edit->text());
    }
  }
  return fields;
}

bool RangeNotice::show(QWidget& window) {
  return show(window, broughtIntoRange(window));
}

bool RangeNotice::show(QWidget& window, const QStringList& fields) {
  // An empty list opens no message box, so callers need not check first.
  if (fields.isEmpty()) {
    return false;
  }
  MessageBoxService::show(&window,
                          {"Brought into range: " + fields.join('\n'), MessageIcon::Warning});
  return true;
}

}  // namespace vantrel
