// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/field_words.h"

#include <optional>
#include <string_view>

#include "config/image_difference.h"
#include "config/image_field.h"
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

namespace {

bool SameWord(const std::optional<ImageField::Word>& one,
              const std::optional<ImageField::Word>& other) {
  return one && other && std::string_view(one->text) == other->text && one->number == other->number;
}

// A word in the user's language, or none where the listing writes a
// number. Where both sides read alike ("none", a go-to target past the
// list), the listing tells them apart by their stored numbers, and so does
// the window.
std::optional<QString> ListedWord(const FieldDifference& difference, std::size_t index) {
  const ImageField& field = *difference.field;
  const std::optional<ImageField::Word> word = field.listedWord(difference.stored.at(index));
  if (!word) {
    return std::nullopt;
  }
  const QString text = FieldNames::word(*word);
  const int stored = difference.stored.at(index);
  return SameWord(word, field.listedWord(difference.stored.at(1 - index)))
             ? QString("%1 (%2)").arg(text).arg(stored)
             : text;
}

}  // namespace

// A number keeps what the listing puts after its unit.
QString FieldWords::value(const FieldDifference& difference, int side) {
  const auto index = static_cast<std::size_t>(side);
  if (const std::optional<QString> word = ListedWord(difference, index)) {
    return *word;
  }
  const ImageField& field = *difference.field;
  const std::string& listed = difference.listed.at(index);
  const std::string unit = std::string(" ") + field.shownUnit();
  const std::size_t at = listed.find(unit);
  if (unit.size() == 1 || at == std::string::npos) {
    return value(listed);
  }
  return FieldNames::withUnit(value(listed.substr(0, at)), field) +
         value(listed.substr(at + unit.size()));
}

QString FieldWords::shown(const FieldDifference& difference, int side) {
  const auto index = static_cast<std::size_t>(side);
  return ListedWord(difference, index).value_or(QString::fromStdString(difference.shown.at(index)));
}

QString FieldWords::line(const FieldDifference& difference) {
  //: a field that differs, the first value before the arrow:
  //: "Data Set 2, Tow delay, Wing: 100 ms → 120 ms"
  return tr("%1: %2 \u2192 %3")
      .arg(FieldNames::label(*difference.field), value(difference, 0), value(difference, 1));
}

}  // namespace vantrel
