// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/field_words.h"

#include "config/image_difference.h"
#include "config/image_field.h"
#include "ui/widgets/field_help.h"
#include "ui/widgets/field_names.h"
#include "ui/widgets/number_text.h"

namespace vantrel {

FieldWords::FieldWords(const ImageField& field)
    : part_(FieldNames::group(field)), field_(FieldNames::shortLabel(field)) {}

// Every number the window shows passes here, so that numbers are written
// as the rest of the window writes them. A listed value writes a point only
// as its decimal mark ("0.50 s"; whole numbers go ungrouped), so the point
// is the one character to give the desktop's mark.
QString FieldWords::value(const std::string& listed) {
  return QString::fromStdString(listed).replace(QLatin1Char('.'), NumberText().decimalMark());
}

// A word stands for one stored value only, so the two sides' words differ
// without the stored numbers the listing adds where two texts look alike;
// a number keeps them, after its unit.
QString FieldWords::value(const FieldDifference& difference, int side) {
  const auto index = static_cast<std::size_t>(side);
  const ImageField& field = *difference.field;
  const int stored = difference.stored.at(index);
  if (field.shownWord(stored)) {
    return FieldNames::value(field, stored);
  }
  const std::string& listed = difference.listed.at(index);
  const std::string unit = std::string(" ") + field.shownUnit();
  const std::size_t at = listed.find(unit);
  if (unit.size() == 1 || at == std::string::npos) {
    return value(listed);
  }
  //: a value and its unit: "100 ms"
  return tr("%1 %2", "value and unit")
             .arg(value(listed.substr(0, at)), FieldHelp::text(field.shownUnit())) +
         value(listed.substr(at + unit.size()));
}

QString FieldWords::shown(const FieldDifference& difference, int side) {
  const auto index = static_cast<std::size_t>(side);
  const int stored = difference.stored.at(index);
  return difference.field->shownWord(stored) ? FieldNames::value(*difference.field, stored)
                                             : QString::fromStdString(difference.shown.at(index));
}

QString FieldWords::line(const FieldDifference& difference) {
  //: a field that differs, the first value before the arrow: "Data Set 2, Tow delay, Wing: 100 ms →
  //: 120 ms"
  return tr("%1: %2 \u2192 %3")
      .arg(FieldNames::label(*difference.field), value(difference, 0), value(difference, 1));
}

}  // namespace vantrel
