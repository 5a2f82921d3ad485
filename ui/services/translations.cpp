// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/translations.h"

#include <QCoreApplication>
#include <optional>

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

// The first of `language`'s candidates that the program speaks, loaded
// into `ours`; none for English, which needs no file: a desktop that puts it
// before a language we speak gets it.
std::optional<QLocale> load(QTranslator& ours, const std::string& language,
                            const QStringList& desktop) {
  for (const QString& name : candidates(language, desktop)) {
    const QLocale locale(name);
    if (locale.language() == QLocale::English) {
      return std::nullopt;
    }
    if (ours.load(locale, "vantrelprog", "_", OursFolder)) {
      return locale;
    }
  }
  return std::nullopt;
}

// The file that shows the windows in `language`; empty for English.
QString fileOf(const std::string& language, const QStringList& desktop) {
  QTranslator ours;
  return load(ours, language, desktop) ? ours.filePath() : QString();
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

Translations::Translations(const std::string& language, const QStringList& desktop) {
  install(language, desktop);
}

Translations::~Translations() {
  remove();
}

void Translations::use(const std::string& language, const QStringList& desktop) {
  remove();
  install(language, desktop);
}

bool Translations::sameLanguage(const std::string& one, const std::string& other,
                                const QStringList& desktop) {
  return fileOf(one, desktop) == fileOf(other, desktop);
}

// Qt's files are built in for our languages only, so that no window shows
// Qt's buttons in another language beside our English.
void Translations::install(const std::string& language, const QStringList& desktop) {
  const std::optional<QLocale> locale = load(ours_, language, desktop);
  if (!locale) {
    return;
  }
  QCoreApplication::installTranslator(&ours_);
  if (qts_.load(*locale, "qtbase", "_", QtsFolder)) {
    QCoreApplication::installTranslator(&qts_);
  }
}

void Translations::remove() {
  QCoreApplication::removeTranslator(&qts_);
  QCoreApplication::removeTranslator(&ours_);
}

}  // namespace vantrel
