// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/model/configuration_change.h"

#include <algorithm>
#include <utility>

namespace vantrel {

ConfigurationChange::ConfigurationChange(std::vector<const ImageField*> fields, ChangeOrigin origin)
    : fields_(std::move(fields)), origin_(origin) {}

ConfigurationChange ConfigurationChange::between(const TimerImage& before, const TimerImage& after,
                                                 ChangeOrigin origin) {
  std::vector<const ImageField*> fields;
  for (const ImageField& field : ImageField::All()) {
    if (field.value(before) != field.value(after)) {
      fields.push_back(&field);
    }
  }
  return {std::move(fields), origin};
}

ConfigurationChange ConfigurationChange::everything(ChangeOrigin origin) {
  std::vector<const ImageField*> fields;
  for (const ImageField& field : ImageField::All()) {
    fields.push_back(&field);
  }
  return {std::move(fields), origin};
}

// The fields are the table's own, in its order, so one is found by where it
// stands there.
bool ConfigurationChange::touches(const ImageField& field) const {
  return std::binary_search(fields_.begin(), fields_.end(), &field);
}

}  // namespace vantrel
