// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/translations.h"

#include <QCoreApplication>
#include <tuple>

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

// Qt's files are built in for our languages only, so that a desktop in
// another language does not get Qt's buttons in it beside our English.
Translations::Translations(const std::string& language, const QLocale& desktop) {
  const QLocale locale = chosen(language, desktop);
  for (auto [translator, name, folder] :
       {std::tuple{&ours_, "vantrelprog", OursFolder}, std::tuple{&qts_, "qtbase", QtsFolder}}) {
    if (translator->load(locale, name, "_", folder)) {
      QCoreApplication::installTranslator(translator);
    }
  }
}

Translations::~Translations() {
  QCoreApplication::removeTranslator(&qts_);
  QCoreApplication::removeTranslator(&ours_);
}

}  // namespace vantrel
