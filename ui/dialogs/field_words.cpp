// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/field_words.h"

#include <QCoreApplication>

#include "config/image_difference.h"
#include "config/image_field.h"
#include "ui/widgets/number_text.h"

namespace vantrel {

FieldWords::FieldWords(const ImageField& field)
    : part_(QString::fromStdString(field.groupName())),
      field_(QString::fromStdString(field.shortLabel())) {}

// Every number the window shows passes here, so that numbers are written
// as the rest of the window writes them. A listed value writes a point only
// as its decimal mark ("0.50 s"; whole numbers go ungrouped), so the point
// is the one character to give the desktop's mark.
QString FieldWords::value(const std::string& listed) {
  return QString::fromStdString(listed).replace(QLatin1Char('.'), NumberText().decimalMark());
}

QString FieldWords::line(const FieldDifference& difference) {
  return QCoreApplication::translate("FieldWords", "%1: %2 \u2192 %3")
      .arg(QString::fromStdString(difference.label), value(difference.listed[0]),
           value(difference.listed[1]));
}

}  // namespace vantrel
