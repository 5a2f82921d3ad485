// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/image_difference.h"

namespace vantrel {

namespace {

// Walks all fields in listing order and records those whose stored numbers differ, with the listed
// and the shown text of both images. TellApart then adds the stored numbers to a pair of texts
// that came out equal.
void TellApart(std::array<std::string, 2>& texts, int first, int second) {
  if (texts[0] == texts[1]) {
    texts[0] += " (" + std::to_string(first) + ")";
    texts[1] += " (" + std::to_string(second) + ")";
  }
}

}  // namespace

ImageDifference::ImageDifference(const TimerImage& first, const TimerImage& second,
                                 std::string_view decimalMark) {
  for (const ImageField& field : ImageField::All()) {
    const int firstValue = field.value(first);
    const int secondValue = field.value(second);
    if (firstValue == secondValue) {
      continue;
    }
    FieldDifference difference{
        &field,
        field.name(),
        field.label(),
        {firstValue, secondValue},
        {field.listedValue(first), field.listedValue(second)},
        {field.shownValue(first, decimalMark), field.shownValue(second, decimalMark)}};
    TellApart(difference.listed, firstValue, secondValue);
    TellApart(difference.shown, firstValue, secondValue);
    fields_.push_back(std::move(difference));
  }
}

}  // namespace vantrel
