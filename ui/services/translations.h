// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <string>
#include <vector>

namespace vantrel {

// The program's own translation and Qt's (Yes, No, Cancel, the file
// chooser) for one language, both built into the program, installed on the
// application for as long as this object lives, or until another language
// takes their place. A language the program does not speak is English
// throughout, Qt's texts included, so that no window mixes two languages.
class Translations {
 public:
  struct Language {
    const char* code;
    // In the language itself, as a speaker of it looks for it in a list.
    const char* name;
  };
  // Every language the program speaks, in the order the settings window
  // offers them.
  static const std::vector<Language>& languages();

  // `language` is a stored code such as "de" or "zh_CN", or "System" for the
  // desktop's languages (`desktop`, in its order of preference, which on
  // Linux follows LANGUAGE and LANG): the first of them that the program
  // speaks, English included.
  explicit Translations(const std::string& language,
                        const QStringList& desktop = QLocale::system().uiLanguages());
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // Puts the translations of `language` in place of these; the windows
  // built afterwards speak it.
  void use(const std::string& language,
           const QStringList& desktop = QLocale::system().uiLanguages());
  // Whether the two stored choices show the windows in the same language,
  // as "System" and the desktop's own language do.
  static bool sameLanguage(const std::string& one, const std::string& other,
                           const QStringList& desktop = QLocale::system().uiLanguages());

 private:
  void install(const std::string& language, const QStringList& desktop);
  void remove();

  QTranslator ours_;
  QTranslator qts_;
};

}  // namespace vantrel
