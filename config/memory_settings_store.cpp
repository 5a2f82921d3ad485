// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/memory_settings_store.h"

namespace vantrel {

std::string MemorySettingsStore::readString(const std::string& section, const std::string& name,
                                            const std::string& defaultValue) const {
  // A lookup by find() adds no entry, and a stored empty string comes back as it is, not as the
  // default.
  const auto found = values_.find({section, name});
  return found == values_.end() ? defaultValue : found->second;
}

void MemorySettingsStore::writeString(const std::string& section, const std::string& name,
                                      const std::string& value) {
  // Adds the entry or replaces the one already there.
  values_[{section, name}] = value;
}

}  // namespace vantrel
