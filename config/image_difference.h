// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/image_field.h"
#include "config/timer_image.h"

namespace vantrel {

// A field that two images hold differently, with its value in each: first
// the first image's, then the second's. Where two stored values look alike
// once shown (limits between grid points, go-to targets past the list), the
// stored numbers follow in brackets so that the two can be told apart.
//
// Every list of differences words a field alike: by its group and short
// label (label, "Data Set 2, Tow delay, Wing"), with the listed values,
// units and all; the timer's value first where one side is the timer.
struct FieldDifference {
  const ImageField* field;
  std::string name;   // the listing's name
  std::string label;  // the field's label
  std::array<int, 2> stored;
  std::array<std::string, 2> listed;
  std::array<std::string, 2> shown;
};

// Two images compared field by field, in the order of the listing.
class ImageDifference {
 public:
  // The shown values write decimals with `decimalMark`; the listed ones
  // always with ".".
  ImageDifference(const TimerImage& first, const TimerImage& second,
                  std::string_view decimalMark = ".");

  bool empty() const { return fields_.empty(); }
  const std::vector<FieldDifference>& fields() const { return fields_; }

 private:
  std::vector<FieldDifference> fields_;
};

}  // namespace vantrel
