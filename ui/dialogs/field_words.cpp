// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/field_words.h"

#include "ui/widgets/number_text.h"

namespace vantrel {

// The limit window's fields are the limits, a data set's are its own, any
// other is a shared setting.
FieldWords::FieldWords(const QString& label) : part_("Shared"), field_(label) {
  const QString limits = "Limit Setup, ";
  const qsizetype comma = label.indexOf(", ");
  if (label.startsWith(limits)) {
    part_ = "Limits";
    field_ = label.mid(limits.size());
  } else if (label.startsWith("Data Set ") && comma > 0) {
    part_ = label.left(comma);
    field_ = label.mid(comma + 2);
  }
}

// Every number the window shows passes here, so that numbers are written
// as the rest of the window writes them. A listed value writes a point only
// as its decimal mark ("0.50 s"; whole numbers go ungrouped), so the point
// is the one character to give the desktop's mark.
QString FieldWords::value(const std::string& listed) {
  return QString::fromStdString(listed).replace(QLatin1Char('.'), NumberText().decimalMark());
}

}  // namespace vantrel
