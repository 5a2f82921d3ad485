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

}  // namespace vantrel
