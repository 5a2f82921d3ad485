// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>

#include "config/settings_store.h"

namespace vantrel {

// The stored settings in the platform's native place: the registry on
// Windows, an INI file under the XDG config dir elsewhere.
class QtSettingsStore : public SettingsStore {
 public:
  static constexpr const char* Organization = "Local AppWizard-Generated Applications";

  // `applicationName` is the executable's base name, so a renamed program
  // keeps its settings apart.
  explicit QtSettingsStore(const QString& applicationName);

  std::string readString(const std::string& section, const std::string& name,
                         const std::string& defaultValue) const override;
  void writeString(const std::string& section, const std::string& name,
                   const std::string& value) override;

  QString fileName() const { return settings_.fileName(); }

 private:
  mutable QSettings settings_;
};

}  // namespace vantrel
