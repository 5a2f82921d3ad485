// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/range_notice.h"

#include <cmath>

#include "config/image_field.h"
#include "config/image_in_range.h"
#include "ui/services/message_box_service.h"
#include "ui/widgets/field_names.h"
#include "ui/widgets/number_text.h"

namespace vantrel {

namespace {

using Kind = ImageField::Kind;
using Group = ImageField::Group;

// Every data set has fields of the same names, so a field of one says which
// one it is: "Data Set 2: Tow position, Wing".
QString fieldName(const ImageField& field) {
  const QString where = FieldNames::place(field);
  const QString name = FieldNames::controlName(field);
  return where.isEmpty() ? name : QString("%1: %2").arg(where, name);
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
    return FieldNames::value(field, stored);
  }
  if (field.decimals() > 0) {
    return numbers.decimal(field.toShown(stored), field.decimals());
  }
  const auto value = static_cast<int>(std::lround(field.toShown(stored)));
  return field.kind() == Kind::DethermalizeDelay ? QString::number(value) : numbers.grouped(value);
}

RangeNotice::Brought RangeNotice::bringIntoRange(const TimerImage& image) {
  const ImageInRange inRange(image);
  Brought brought{inRange.image(), {}};
  for (int group = 0; group <= 2; ++group) {
    for (const FieldChange& change : inRange.changes()) {
      if (rank(*change.field) == group) {
        //: A field brought into range: its name, the value it came with, the value shown.
        brought.named << tr("%1 %2 → %3")
                             .arg(fieldName(*change.field),
                                  shownValue(*change.field, change.stored[0]),
                                  shownValue(*change.field, change.stored[1]));
      }
    }
  }
  return brought;
}

bool RangeNotice::show(QWidget* window, const QStringList& fields) {
  if (fields.isEmpty()) {
    return false;
  }
  //: %1 lists the fields, one a line, each as "name value before → value shown".
  MessageBoxService::show(
      window, {tr("Brought into range: %1").arg(fields.join('\n')), MessageIcon::Warning});
  return true;
}

}  // namespace vantrel
