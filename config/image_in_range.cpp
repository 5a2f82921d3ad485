// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/image_in_range.h"

namespace vantrel {

// Every field is judged on the image as it came: an upper limit is kept at
// the value it had when its lower limit moves, as its trackbar is. Setting
// the lower limit first and the upper one after it writes the span that
// keeps the upper limit where it is shown.
ImageInRange::ImageInRange(const TimerImage& image, std::string_view decimalMark) : image_(image) {
  for (const ImageField& field : ImageField::All()) {
    const int stored = field.value(image);
    const int shown = field.broughtIntoRange(stored);
    if (shown != stored) {
      changes_.push_back(
          {&field,
           {stored, shown},
           {field.shownText(stored, decimalMark), field.shownText(shown, decimalMark)}});
    }
    if (field.value(image_) != shown) {
      field.setValue(image_, shown);
    }
  }
}

}  // namespace vantrel
