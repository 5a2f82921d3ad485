// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "config/settings_store.h"

namespace vantrel {

// The program's two stored values, "Port" and "Filename" in section "Settings".
class StoredSettings {
 public:
  static constexpr const char* Section = "Settings";
  static constexpr const char* PortName = "Port";
  static constexpr const char* FileNameName = "Filename";
  static constexpr const char* DefaultPort = "Com1";

  explicit StoredSettings(SettingsStore& store) : store_(store) {}

  std::string port() const;
  void setPort(const std::string& port);
  std::string fileName() const;
  void setFileName(const std::string& fileName);

 private:
  SettingsStore& store_;
};

}  // namespace vantrel
