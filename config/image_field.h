// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "config/timer_image.h"

namespace vantrel {

// One field of the timer image under the two names it goes by: the name of
// the command-line listing ("dataset2.tow_position.wing") and the label the
// windows give its control ("Data Set 2, Tow position, Wing").
class ImageField {
 public:
  enum class Kind {
    Flag,
    Seconds,
    GoTo,
    PowerOffTimeout,
    Voltage,
    Position,
    TowDelay,
    StepDelay,
    DethermalizeDelay,
    LowerPulseLimit,
    UpperPulseLimit,  // at the offset of its servo's lower limit, followed by the span
  };

  ImageField(Kind kind, std::size_t offset, std::string name, std::string label);

  // Every field in the order of the listing. Together they take in every
  // byte of the image, so two images differ exactly when a field does.
  static const std::vector<ImageField>& All();

  const std::string& name() const { return name_; }
  const std::string& label() const { return label_; }

  // The field's stored value as one number; two images hold the field alike
  // exactly when these are equal.
  int value(const TimerImage& image) const;
  // Makes value(image) `stored`, leaving every byte outside the field as it
  // was; false, with the image unchanged, when the field cannot hold it. An
  // upper pulse limit is kept as its span above the lower limit, so it can
  // hold no value below that limit.
  bool setValue(TimerImage& image, int stored) const;
  // As the windows show it, without its unit: "40", "0.50", "Step 3", "on";
  // decimals with the decimal mark given.
  std::string shownValue(const TimerImage& image, std::string_view decimalMark = ".") const;
  // As the listing shows it, with its unit: "5100 ms", "0.50 s", "4031 mV".
  std::string listedValue(const TimerImage& image) const;
  // The unit the listing puts after the value, "" for none: "ms", "s", "mV".
  std::string listedUnit(const TimerImage& image) const;

 private:
  std::string unit() const;

  Kind kind_;
  std::size_t offset_;
  std::string name_;
  std::string label_;
};

}  // namespace vantrel
