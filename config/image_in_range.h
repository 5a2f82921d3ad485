// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/image_field.h"
#include "config/timer_image.h"

namespace vantrel {

// A field the windows cannot show as it is stored, with what they show
// instead: first the stored value, then the shown one, as numbers and as
// the windows write them (ImageField::shownText).
struct FieldChange {
  const ImageField* field;
  std::array<int, 2> stored;
  std::array<std::string, 2> shown;
};

// An image with every field brought to what the windows show of it, so that
// what they write back (a save, a review, a programming) is what they show.
// A field they can show keeps its bytes as they are.
class ImageInRange {
 public:
  explicit ImageInRange(const TimerImage& image, std::string_view decimalMark = ".");

  const TimerImage& image() const { return image_; }
  // The fields that changed, in the order of the listing; empty when the
  // windows could show the whole image.
  const std::vector<FieldChange>& changes() const { return changes_; }

 private:
  TimerImage image_;
  std::vector<FieldChange> changes_;
};

}  // namespace vantrel
