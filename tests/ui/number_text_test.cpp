// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <ostream>

#include "ui/widgets/number_scan.h"
#include "ui/widgets/number_text.h"

// How the screen writes numbers in a few locales that differ where it
// matters: which mark is the decimal one, which the thousands separator,
// and what digits the locale writes.

using vantrel::NumberText;

namespace {

struct Written {
  const char* name;
  QLocale locale;
  QString grouped;   // 5100
  QString decimal;   // 0.5 with two decimals
  QString padded;    // 0.5 with two decimals, five wide
  QString brief;     // 2.5 with three digits at most
  QString whole;     // 10 with three digits at most
  QString readBack;  // the tow delay's grouped text, as typed or shown
};

void PrintTo(const Written& written, std::ostream* out) {
  *out << written.name;
}

class NumberTextTable : public ::testing::TestWithParam<Written> {};

}  // namespace

TEST_P(NumberTextTable, WritesWithTheLocalesMarksAndReadsItBack) {
  const Written& expected = GetParam();
  const NumberText numbers(expected.locale);
  EXPECT_EQ(numbers.grouped(5100), expected.grouped);
  EXPECT_EQ(numbers.grouped(255), "255");
  EXPECT_EQ(numbers.decimal(0.5, 2), expected.decimal);
  EXPECT_EQ(numbers.decimal(0.5, 2, 5), expected.padded);
  EXPECT_EQ(numbers.brief(2.5, 3), expected.brief);
  EXPECT_EQ(numbers.brief(10, 3), expected.whole);
  EXPECT_NE(numbers.decimalMark(), numbers.groupSeparator());
  EXPECT_EQ(numbers.readWhole(expected.grouped, true), 5100);
  EXPECT_EQ(numbers.readWhole(expected.readBack, true), 5100);
  EXPECT_EQ(numbers.readWhole("5100", true), 5100);
  EXPECT_EQ(numbers.readWhole("5" + numbers.groupSeparator() + "100", false), std::nullopt);
  // "." and "," are both taken as the decimal mark, and so is the locale's.
  for (const QString& typed : {expected.decimal, QString("0.50"), QString("0,50")}) {
    EXPECT_EQ(vantrel::scanDouble(numbers.pointed(typed)), 0.5) << typed.toStdString();
  }
}

// Every delay the step grid can show reads back as the same number of
// 20 ms, whatever the locale.
TEST_P(NumberTextTable, EveryStepDelayShownReadsBackAsItsByte) {
  const NumberText numbers(GetParam().locale);
  for (int byte = 0; byte <= 255; ++byte) {
    const QString shown = numbers.decimal(byte / 50.0, 2, 5);
    const std::optional<float> read = vantrel::scanDecimal(numbers.pointed(shown));
    ASSERT_TRUE(read) << shown.toStdString();
    EXPECT_EQ(static_cast<int>((static_cast<double>(*read) + 0.001) * 50.0), byte)
        << shown.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, NumberTextTable,
    ::testing::Values(Written{"English", QLocale(QLocale::English, QLocale::UnitedStates), "5,100",
                              "0.50", " 0.50", "2.5", "10", "5,100"},
                      Written{"German", QLocale(QLocale::German, QLocale::Germany), "5.100", "0,50",
                              " 0,50", "2,5", "10", "5.100"},
                      Written{"SwissGerman", QLocale(QLocale::German, QLocale::Switzerland),
                              QString("5\u2019100"), "0.50", " 0.50", "2.5", "10",
                              QString("5\u2019100")},
                      Written{"French", QLocale(QLocale::French, QLocale::France),
                              QString("5\u202f100"), "0,50", " 0,50", "2,5", "10",
                              QString("5\u202f100")},
                      // Digits of its own: the edits take 0 to 9, so those are written.
                      Written{"Arabic", QLocale(QLocale::Arabic, QLocale::Egypt),
                              QString("5\u066c100"), QString("0\u066b50"), QString(" 0\u066b50"),
                              QString("2\u066b5"), "10", QString("\u0665\u066c\u0661\u0660\u0660")},
                      Written{"C", QLocale::c(), "5100", "0.50", " 0.50", "2.5", "10", "5100"}),
    [](const ::testing::TestParamInfo<Written>& info) { return info.param.name; });
