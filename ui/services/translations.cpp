// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/translations.h"

#include <QCoreApplication>

#include "config/stored_settings.h"

namespace vantrel {

namespace {

// Where the build puts the translations among the program's resources.
constexpr const char* OursFolder = ":/i18n";
constexpr const char* QtsFolder = ":/qt_i18n";

QStringList candidates(const std::string& language, const QStringList& desktop) {
  return language == StoredSettings::System ? desktop
                                            : QStringList{QString::fromStdString(language)};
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

// English needs no file: a desktop that puts it before a language we
// speak gets it. Qt's files are built in for our languages only, so that
// no window shows Qt's buttons in another language beside our English.
Translations::Translations(const std::string& language, const QStringList& desktop) {
  for (const QString& name : candidates(language, desktop)) {
    const QLocale locale(name);
    if (locale.language() == QLocale::English) {
      return;
    }
    if (ours_.load(locale, "vantrelprog", "_", OursFolder)) {
      QCoreApplication::installTranslator(&ours_);
      if (qts_.load(locale, "qtbase", "_", QtsFolder)) {
        QCoreApplication::installTranslator(&qts_);
      }
      return;
    }
  }
}

Translations::~Translations() {
  QCoreApplication::removeTranslator(&qts_);
  QCoreApplication::removeTranslator(&ours_);
}

}  // namespace vantrel
