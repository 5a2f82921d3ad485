// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/stored_settings.h"

namespace vantrel {

std::string StoredSettings::port() const {
  // The default is passed along with each read, so it need not be stored first.
  return store_.readString(Section, PortName, DefaultPort);
}

void StoredSettings::setPort(const std::string& port) {
  store_.writeString(Section, PortName, port);
}

std::string StoredSettings::fileName() const {
  // An empty result can mean that no name is stored or that an empty one is.
  return store_.readString(Section, FileNameName, "");
}

void StoredSettings::setFileName(const std::string& fileName) {
  store_.writeString(Section, FileNameName, fileName);
}

std::string StoredSettings::language() const {
  return store_.readString(Section, LanguageName, System);
}

void StoredSettings::setLanguage(const std::string& language) {
  store_.writeString(Section, LanguageName, language);
}

std::string StoredSettings::theme() const {
  return store_.readString(Section, ThemeName, System);
}

void StoredSettings::setTheme(const std::string& theme) {
  store_.writeString(Section, ThemeName, theme);
}

}  // namespace vantrel
