// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/field_names.h"

#include <optional>

#include "ui/widgets/field_help.h"
#include "ui/widgets/number_text.h"

namespace vantrel {

QString FieldNames::numbered(const char* word, int number) {
  //: a word of the field table and its number: "Data Set 2", "Step 3", "byte 5"
  return tr("%1 %2", "word and number").arg(FieldHelp::text(word)).arg(number);
}

QString FieldNames::dataSet(int dataSet) {
  return numbered(ImageField::dataSetCaption(), dataSet);
}

QString FieldNames::step(int step) {
  return numbered(ImageField::stepCaption(), step);
}

QString FieldNames::group(const ImageField& field) {
  return field.group() == ImageField::Group::DataSet ? dataSet(field.dataSet())
                                                     : FieldHelp::text(field.groupCaption());
}

// A step cell by its step and column, a limit by its servo before it, a
// data set page's row by its servo after it.
QString FieldNames::named(const ImageField& field, const char* caption) {
  const QString text = FieldHelp::text(caption);
  if (field.step() != 0) {
    //: a cell of the step grid: "Step 3, Delay"
    return tr("%1, %2", "step and column").arg(step(field.step()), text);
  }
  if (field.servoCaption() == nullptr) {
    return text;
  }
  const QString servo = FieldHelp::text(field.servoCaption());
  if (field.group() == ImageField::Group::Limits) {
    //: a servo's limit: "Wing lower limit"
    return tr("%1 %2", "servo and limit").arg(servo, text);
  }
  //: a row of a data set page and its servo: "Tow position, Wing"
  return tr("%1, %2", "row and servo").arg(text, servo);
}

QString FieldNames::shortLabel(const ImageField& field) {
  return named(field, field.shortCaption());
}

QString FieldNames::label(const ImageField& field) {
  //: a field within its part of the configuration: "Data Set 2, Tow position, Wing"
  return tr("%1, %2", "part and field").arg(group(field), shortLabel(field));
}

QString FieldNames::controlName(const ImageField& field) {
  const QString name = named(field, field.caption());
  return name.endsWith(':') ? name.chopped(1) : name;
}

QString FieldNames::place(const ImageField& field) {
  switch (field.group()) {
    case ImageField::Group::DataSet:
      return group(field);
    case ImageField::Group::Limits:
      return QCoreApplication::translate("vantrel::LimitWindow", "Limit Setup");
    case ImageField::Group::Shared:
      break;
  }
  return {};
}

QString FieldNames::stepName(const ImageField& field) {
  const QString where = place(field);
  return where.isEmpty() ? controlName(field)
                         : tr("%1, %2", "part and field").arg(where, controlName(field));
}

QString FieldNames::value(const ImageField& field, int stored) {
  if (const std::optional<ImageField::Word> shown = field.shownWord(stored)) {
    return word(*shown);
  }
  return QString::fromStdString(field.shownText(stored, NumberText().decimalMark().toStdString()));
}

QString FieldNames::word(const ImageField::Word& word) {
  return word.number ? numbered(word.text, *word.number) : FieldHelp::text(word.text);
}

QString FieldNames::withUnit(const QString& number, const ImageField& field) {
  //: a value and its unit: "100 ms"
  return tr("%1 %2", "value and unit").arg(number, FieldHelp::text(field.shownUnit()));
}

QString FieldNames::listed(const ImageField& field, const TimerImage& image) {
  if (const std::optional<ImageField::Word> listed = field.listedWord(field.value(image))) {
    return word(*listed);
  }
  const QString number = QString::fromStdString(field.shownValue(image));
  return field.listedUnit(image).empty() ? number : withUnit(number, field);
}

}  // namespace vantrel
