// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <string>
#include <vector>

#include "config/timer_image.h"

namespace vantrel {

// What the timer holds once only some of the fields in which it differs
// from the wanted image are programmed: those fields as the wanted image
// has them, every other field as the timer held it.
class ImageField;

class ImageMix {
 public:
  // `taken` names the fields taken from `wanted` by their listing names.
  ImageMix(const TimerImage& held, const TimerImage& wanted, const std::set<std::string>& taken);

  const TimerImage& image() const { return image_; }
  // The fields that cannot hold what was chosen for them
  // beside the rest: an upper pulse limit taken from one image and its lower
  // limit from the other, the upper below the lower. Empty when image()
  // holds every field as chosen.
  const std::vector<const ImageField*>& unheld() const { return unheld_; }

 private:
  TimerImage image_;
  std::vector<const ImageField*> unheld_;
};

}  // namespace vantrel
