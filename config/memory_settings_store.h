// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <utility>

#include "config/settings_store.h"

namespace vantrel {

// Keeps the strings in a map inside the object, so they last only as long as it does.
class MemorySettingsStore : public SettingsStore {
 public:
  std::string readString(const std::string& section, const std::string& name,
                         const std::string& defaultValue) const override;
  void writeString(const std::string& section, const std::string& name,
                   const std::string& value) override;

 private:
  // Keyed by section and name together, so one name can hold different values in two sections.
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace vantrel
