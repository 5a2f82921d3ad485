// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "config/image_field.h"
#include "config/timer_image.h"

namespace vantrel {

// Where a change of the configuration came from: the user (an edit
// finished, a command of theirs), a step undone or redone from the
// history, the timer (a read), or a file (opened, or changed by another
// program).
enum class ChangeOrigin { User, History, Timer, File };

// What one change of the configuration did: the fields whose values it
// changed, and where it came from. A view shows again only what a change
// touched, so that an edit still being typed in elsewhere keeps its text.
class ConfigurationChange {
 public:
  // The fields whose values differ between the two images.
  static ConfigurationChange between(const TimerImage& before, const TimerImage& after,
                                     ChangeOrigin origin);
  // A whole new image: every field counts as changed.
  static ConfigurationChange everything(ChangeOrigin origin);

  ChangeOrigin origin() const { return origin_; }
  const std::vector<const ImageField*>& fields() const { return fields_; }
  bool touches(const ImageField& field) const;
  bool empty() const { return fields_.empty(); }

 private:
  ConfigurationChange(std::vector<const ImageField*> fields, ChangeOrigin origin);

  std::vector<const ImageField*> fields_;  // in the table's order
  ChangeOrigin origin_;
};

}  // namespace vantrel
