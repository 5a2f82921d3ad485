// SPDX-License-Identifier: GPL-3.0-or-later
// An up-down edit's tool tip tells the range it keeps on its first line: the
// bounds it names are the bounds the edit brings a value to.

#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>
#include <limits>

#include "main_window_fixture.h"
#include "ui/widgets/spin_edit.h"

using namespace vantrel;

namespace {

using EditRangeTipTest = MainWindowFixture;

QString rangeLine(const QWidget* edit) {
  return edit->toolTip().section('\n', 0, 0);
}

// The number a tip writes, as the locale writes it.
int tipNumber(const QString& text) {
  bool ok = false;
  const int number = QLocale().toInt(text, &ok);
  EXPECT_TRUE(ok) << text.toStdString();
  return number;
}

}  // namespace

TEST_F(EditRangeTipTest, EveryEditsTipNamesTheBoundsItKeeps) {
  start();
  const QRegularExpression range(": (\\S+) to (\\S+)( in steps of .+)?$");
  QList<SpinEdit*> edits = window_->findChildren<SpinEdit*>();
  ASSERT_FALSE(edits.isEmpty());
  for (SpinEdit* edit : edits) {
    const std::string name = edit->accessibleName().toStdString();
    const QRegularExpressionMatch match = range.match(rangeLine(edit));
    ASSERT_TRUE(match.hasMatch()) << name << ": \"" << edit->toolTip().toStdString() << "\"";
    edit->setPosition(std::numeric_limits<int>::min());
    const int lowest = edit->position();
    edit->setPosition(std::numeric_limits<int>::max());
    const int highest = edit->position();
    EXPECT_EQ(tipNumber(match.captured(1)), lowest) << name;
    // A field kept in coarser steps may stop a step short of the bound.
    EXPECT_LE(highest, tipNumber(match.captured(2))) << name;
    EXPECT_EQ(tipNumber(match.captured(2)), edit->maximum()) << name;
  }
}

TEST_F(EditRangeTipTest, TipsReadAsTheUserSeesThem) {
  start();
  const QLocale locale;
  struct Case {
    const char* edit;
    QString tip;
  };
  const Case cases[] = {
      {"Tow error timeout, S", "Tow error timeout, s: 0 to 255"},
      {"Power off timeout, S", "Power off timeout, s: 1 to 255"},
      {"Min. fly voltage, mV", "Min. fly voltage, mV: " + locale.toString(3000) + " to " +
                                   locale.toString(5000) + " in steps of about 5"},
      {"Tow delay, mS, Wing", "Tow delay, ms: 0 to " + locale.toString(5100) + " in steps of 20"},
      {"Delayed position, Rudder", "Delayed position, Rudder: 0 to 255"},
      {"Dethermalize delay3, S", "Dethermalize delay3, s: 0 to " + locale.toString(1200)},
  };
  for (const Case& c : cases) {
    const SpinEdit* edit = spin(c.edit);
    ASSERT_NE(edit, nullptr) << c.edit;
    EXPECT_EQ(rangeLine(edit), c.tip) << c.edit;
  }
}
