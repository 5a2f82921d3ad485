// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/image_mix.h"

#include "config/image_field.h"

namespace vantrel {

// An upper pulse limit is stored as the span above its lower limit; the
// listing puts each upper limit after its lower one, so the span is set
// once the lower limit is in place.
ImageMix::ImageMix(const TimerImage& held, const TimerImage& wanted,
                   const std::set<std::string>& taken)
    : image_(held) {
  for (const ImageField& field : ImageField::All()) {
    const TimerImage& source = taken.contains(field.name()) ? wanted : held;
    if (!field.setValue(image_, field.value(source))) {
      unheld_.push_back(&field);
    }
  }
}

}  // namespace vantrel
