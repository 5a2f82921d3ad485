// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/range_notice.h"

#include <cmath>

#include "config/image_field.h"
#include "ui/services/message_box_service.h"
#include "ui/widgets/number_text.h"

namespace vantrel {

namespace {

using Kind = ImageField::Kind;
using Group = ImageField::Group;

// Every data set has fields of the same names, so a field of one says which
// one it is: "Data Set 2: Tow position, Wing".
QString fieldName(const ImageField& field) {
  QString label = QString::fromStdString(field.label());
  if (field.group() != Group::Shared) {
    label.replace(label.indexOf(", "), 2, ": ");
  }
  return label;
}

// Bring the fields in the order the window shows them top to bottom: the
// pages, the shared settings below them, then the limit window's.
int rank(const ImageField& field) {
  switch (field.group()) {
    case Group::DataSet:
      return 0;
    case Group::Shared:
      return 1;
    case Group::Limits:
      break;
  }
  return 2;
}

}  // namespace

// A value the edits show is written as they write it: the dethermalize
// delays without thousands separators, other numbers with them.
QString RangeNotice::shownValue(const ImageField& field, int stored) {
  const NumberText numbers;
  const std::string mark = numbers.decimalMark().toStdString();
  if (field.kind() == Kind::Flag || field.kind() == Kind::GoTo ||
      (field.decimals() > 0 && !field.canShow(stored))) {
    return QString::fromStdString(field.shownText(stored, mark));
  }
  if (field.decimals() > 0) {
    return numbers.decimal(field.toShown(stored), field.decimals());
  }
  const auto value = static_cast<int>(std::lround(field.toShown(stored)));
  return field.kind() == Kind::DethermalizeDelay ? QString::number(value) : numbers.grouped(value);
}

// An upper limit is stored as its span above the lower one: every field is
// set again, in the table's order, so that a lower limit brought in leaves
// its upper limit where it was shown.
RangeNotice::Brought RangeNotice::bringIntoRange(const TimerImage& image) {
  Brought brought{image, {}};
  for (int group = 0; group <= 2; ++group) {
    for (const ImageField& field : ImageField::All()) {
      const int stored = field.value(image);
      if (rank(field) == group && !field.canShow(stored)) {
        brought.named << QString("%1 %2 \u2192 %3")
                             .arg(fieldName(field), shownValue(field, stored),
                                  shownValue(field, field.broughtIntoRange(stored)));
      }
    }
  }
  for (const ImageField& field : ImageField::All()) {
    field.setValue(brought.image, field.broughtIntoRange(field.value(image)));
  }
  return brought;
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
