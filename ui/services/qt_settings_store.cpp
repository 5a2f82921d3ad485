// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/qt_settings_store.h"

namespace vantrel {

namespace {

// QSettings reads the slash as a group separator, so section "A" and name "B" become key B in
// group A.
QString key(const std::string& section, const std::string& name) {
  return QString::fromStdString(section) + '/' + QString::fromStdString(name);
}

}  // namespace

QtSettingsStore::QtSettingsStore(const QString& applicationName)
    : settings_(QSettings::NativeFormat, QSettings::UserScope, Organization, applicationName) {}

std::string QtSettingsStore::readString(const std::string& section, const std::string& name,
                                        const std::string& defaultValue) const {
  const QVariant value = settings_.value(key(section, name));
  // Only a missing key gives the default; a stored empty text comes back empty.
  return value.isValid() ? value.toString().toStdString() : defaultValue;
}

void QtSettingsStore::writeString(const std::string& section, const std::string& name,
                                  const std::string& value) {
  settings_.setValue(key(section, name), QString::fromStdString(value));
  // Writes the value out now instead of leaving it to a later pass of the event loop.
  settings_.sync();
}

}  // namespace vantrel
