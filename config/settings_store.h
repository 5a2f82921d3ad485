// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace vantrel {

// The per-user store of named strings, grouped in sections. The windows back
// it with the platform's settings; tests use the in-memory store.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual std::string readString(const std::string& section, const std::string& name,
                                 const std::string& defaultValue) const = 0;
  virtual void writeString(const std::string& section, const std::string& name,
                           const std::string& value) = 0;
};

}  // namespace vantrel
