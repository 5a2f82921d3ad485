// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/translations.h"

#include <QCoreApplication>

#include "config/stored_settings.h"

namespace vantrel {

namespace {

// Where the build puts the translations among the program's resources.
constexpr const char* OursFolder = ":/i18n";
constexpr const char* QtsFolder = ":/qt_i18n";

QLocale chosen(const std::string& language, const QLocale& desktop) {
  return language == StoredSettings::System ? desktop : QLocale(QString::fromStdString(language));
}

}  // namespace

const std::vector<Translations::Language>& Translations::languages() {
  static const std::vector<Language> list = {
      {"de", "Deutsch"},     {"fr", "Français"}, {"cs", "Čeština"}, {"pl", "Polski"},
      {"uk", "Українська"},  {"ru", "Русский"},  {"es", "Español"}, {"it", "Italiano"},
      {"zh_CN", "简体中文"}, {"en", "English"},
  };
  return list;
}

// Qt's texts only beside ours: its files for a language the program does not
// speak are not built in anyway, but a desktop in one of them must not get
// them from elsewhere.
Translations::Translations(const std::string& language, const QLocale& desktop) {
  const QLocale locale = chosen(language, desktop);
  if (ours_.load(locale, "vantrelprog", "_", OursFolder)) {
    QCoreApplication::installTranslator(&ours_);
    if (qts_.load(locale, "qtbase", "_", QtsFolder)) {
      QCoreApplication::installTranslator(&qts_);
    }
  }
}

Translations::~Translations() {
  QCoreApplication::removeTranslator(&qts_);
  QCoreApplication::removeTranslator(&ours_);
}

}  // namespace vantrel
