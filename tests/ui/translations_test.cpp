// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

using namespace vantrel;

namespace {

// One of our texts and one of Qt's, as the windows ask for them.
QString ours() {
  return QCoreApplication::translate("vantrel::SettingsWindow", "Language");
}

QString qts() {
  return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

struct Case {
  const char* language;
  const char* desktop;
  const char* ours;
  const char* qts;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.language << " on " << c.desktop;
}

class TranslationsTest : public ::testing::TestWithParam<Case> {};

}  // namespace

// The chosen language wins over the desktop's; "System" is the desktop's;
// English, or a desktop in a language the program does not speak, is
// English throughout, Qt's own texts included.
TEST_P(TranslationsTest, InstallOursAndQtsInTheChosenLanguage) {
  {
    const Translations translations(GetParam().language, QLocale(GetParam().desktop));
    EXPECT_EQ(ours(), QString::fromUtf8(GetParam().ours));
    EXPECT_EQ(qts(), QString::fromUtf8(GetParam().qts));
  }
  EXPECT_EQ(ours(), "Language");
  EXPECT_EQ(qts(), "Cancel");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TranslationsTest,
    ::testing::Values(
        Case{"de", "en_US", "Sprache", "Abbrechen"}, Case{"fr", "de_DE", "Langue", "Annuler"},
        Case{"cs", "en_US", "Jazyk", "Zrušit"}, Case{"pl", "en_US", "Język", "Anuluj"},
        Case{"uk", "ru_RU", "Мова", "Скасувати"}, Case{"ru", "uk_UA", "Язык", "Отмена"},
        Case{"es", "en_US", "Idioma", "Cancelar"}, Case{"it", "en_US", "Lingua", "Annulla"},
        Case{"zh_CN", "en_US", "语言", "取消"}, Case{"en", "de_DE", "Language", "Cancel"},
        Case{"System", "pl_PL", "Język", "Anuluj"}, Case{"System", "zh_CN", "语言", "取消"},
        Case{"System", "de_AT", "Sprache", "Abbrechen"},
        Case{"System", "ja_JP", "Language", "Cancel"},
        Case{"System", "en_GB", "Language", "Cancel"}));

// Every language the settings window offers is one the program speaks,
// and each is named in itself.
TEST(TranslationsOffered, EachOfferedLanguageLoadsItsOwnTexts) {
  for (const Translations::Language& language : Translations::languages()) {
    SCOPED_TRACE(language.code);
    const Translations translations(language.code, QLocale("en_US"));
    EXPECT_EQ(ours() == "Language", std::string(language.code) == "en");
  }
}
