// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "config/settings_store.h"

namespace vantrel {

// The program's stored values in section "Settings": "Port" and "Filename",
// and beside them the language and the look the user chose in the settings
// window, each "System" until one is chosen.
class StoredSettings {
 public:
  static constexpr const char* Section = "Settings";
  static constexpr const char* PortName = "Port";
  static constexpr const char* FileNameName = "Filename";
  static constexpr const char* DefaultPort = "Com1";
  static constexpr const char* LanguageName = "Language";
  static constexpr const char* ThemeName = "Theme";
  // The desktop's language, or its look.
  static constexpr const char* System = "System";

  explicit StoredSettings(SettingsStore& store) : store_(store) {}

  std::string port() const;
  void setPort(const std::string& port);
  std::string fileName() const;
  void setFileName(const std::string& fileName);
  // A language code such as "de" or "zh_CN", or System.
  std::string language() const;
  void setLanguage(const std::string& language);
  std::string theme() const;
  void setTheme(const std::string& theme);

 private:
  SettingsStore& store_;
};

}  // namespace vantrel
