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
  // The desktop's languages in its order of preference, split at commas.
  const char* desktop;
  const char* ours;
  const char* qts;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.language << " on " << c.desktop;
}

class TranslationsTest : public ::testing::TestWithParam<Case> {};

}  // namespace

// The chosen language wins over the desktop's; "System" is the first of
// the desktop's languages that the program speaks, English among them; a
// desktop in none of them is English throughout, Qt's own texts included.
TEST_P(TranslationsTest, InstallOursAndQtsInTheChosenLanguage) {
  {
    const Translations translations(GetParam().language, QString(GetParam().desktop).split(','));
    EXPECT_EQ(ours(), QString::fromUtf8(GetParam().ours));
    EXPECT_EQ(qts(), QString::fromUtf8(GetParam().qts));
  }
  EXPECT_EQ(ours(), "Language");
  EXPECT_EQ(qts(), "Cancel");
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationsTest,
                         ::testing::Values(Case{"de", "en-US", "Sprache", "Abbrechen"},
                                           Case{"fr", "de-DE", "Langue", "Annuler"},
                                           Case{"cs", "en-US", "Jazyk", "Zrušit"},
                                           Case{"pl", "en-US", "Język", "Anuluj"},
                                           Case{"uk", "ru-RU", "Мова", "Скасувати"},
                                           Case{"ru", "uk-UA", "Язык", "Отмена"},
                                           Case{"es", "en-US", "Idioma", "Cancelar"},
                                           Case{"it", "en-US", "Lingua", "Annulla"},
                                           Case{"zh_CN", "en-US", "语言", "取消"},
                                           Case{"en", "de-DE", "Language", "Cancel"},
                                           Case{"System", "pl-PL", "Język", "Anuluj"},
                                           Case{"System", "zh-Hans-CN,zh-CN,zh", "语言", "取消"},
                                           Case{"System", "de-AT,de", "Sprache", "Abbrechen"},
                                           Case{"System", "ja-JP,de-DE", "Sprache", "Abbrechen"},
                                           Case{"System", "en-US,de-DE", "Language", "Cancel"},
                                           Case{"System", "ja-JP", "Language", "Cancel"},
                                           Case{"System", "en-GB", "Language", "Cancel"}));

// Every language the settings window offers is one the program speaks,
// and each is named in itself.
TEST(TranslationsOffered, EachOfferedLanguageLoadsItsOwnTexts) {
  for (const Translations::Language& language : Translations::languages()) {
    SCOPED_TRACE(language.code);
    const Translations translations(language.code, {"en-US"});
    EXPECT_EQ(ours() == "Language", std::string(language.code) == "en");
  }
}

// Another language put in place of the first: its texts and Qt's come
// through, nothing of the first is left, and English leaves every text as
// written.
TEST(TranslationsUsed, AnotherLanguageTakesThePlaceOfTheFirst) {
  Translations translations("de", {"en-US"});
  translations.use("fr", {"en-US"});
  EXPECT_EQ(ours(), "Langue");
  EXPECT_EQ(qts(), "Annuler");
  translations.use("en", {"de-DE"});
  EXPECT_EQ(ours(), "Language");
  EXPECT_EQ(qts(), "Cancel");
  translations.use("System", {"pl-PL"});
  EXPECT_EQ(ours(), "Język");
}

namespace {

struct Pair {
  const char* one;
  const char* other;
  const char* desktop;
  bool same;
};

void PrintTo(const Pair& p, std::ostream* out) {
  *out << p.one << " and " << p.other << " on " << p.desktop;
}

class SameLanguage : public ::testing::TestWithParam<Pair> {};

}  // namespace

// Two choices are the same language when they show the same texts:
// "System" is the desktop's language, and a language the program does not
// speak is English.
TEST_P(SameLanguage, TwoChoicesShowTheSameTextsOrNot) {
  const Pair& pair = GetParam();
  EXPECT_EQ(Translations::sameLanguage(pair.one, pair.other, QString(pair.desktop).split(',')),
            pair.same);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SameLanguage,
    ::testing::Values(Pair{"de", "de", "en-US", true}, Pair{"de", "fr", "en-US", false},
                      Pair{"en", "de", "en-US", false}, Pair{"System", "de", "de-AT,de", true},
                      Pair{"System", "de", "en-US", false}, Pair{"System", "en", "en-GB", true},
                      Pair{"System", "en", "ja-JP", true},
                      Pair{"System", "zh_CN", "zh-Hans-CN,zh-CN,zh", true},
                      Pair{"System", "uk", "ru-RU", false}));
