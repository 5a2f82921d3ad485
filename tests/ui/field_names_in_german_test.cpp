// SPDX-License-Identifier: GPL-3.0-or-later
// With the German translation installed, the windows name every field and
// its values in German, from the field table's own words: a control's tool
// tip and accessible name, the step grid's head and rows, the go-to list,
// and every list of differences (review, compare, unsaved changes). The
// command-line tool keeps its English names whatever the windows speak.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabBar>
#include <QTableWidget>

#include "config/image_difference.h"
#include "config/image_field.h"
#include "main_window_fixture.h"
#include "tests/test_images.h"
#include "ui/dialogs/field_words.h"
#include "ui/dialogs/review_changes_window.h"
#include "ui/services/translations.h"
#include "ui/widgets/field_help.h"
#include "ui/widgets/field_names.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"

using namespace vantrel;

namespace {

const ImageField& Field(const char* name) {
  return *ImageField::Named(name);
}

struct NameCase {
  const char* field;
  const char* label;
  const char* controlName;
};

void PrintTo(const NameCase& c, std::ostream* out) {
  *out << c.field;
}

class FieldNamesInGerman : public ::testing::TestWithParam<NameCase> {
 protected:
  const Translations german_{"de", {}};
};

}  // namespace

TEST_P(FieldNamesInGerman, LabelAndControlNameComeFromTheTablesGermanWords) {
  const ImageField& field = Field(GetParam().field);
  EXPECT_EQ(FieldNames::label(field), QString::fromUtf8(GetParam().label));
  EXPECT_EQ(FieldNames::controlName(field), QString::fromUtf8(GetParam().controlName));
  // The cli's names stay English.
  EXPECT_EQ(field.label().find("Datensatz"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldNamesInGerman,
    ::testing::Values(NameCase{"dataset2.tow_delay.wing", "Datensatz 2, Schleppverzögerung, Flügel",
                               "Schleppverzögerung, ms, Flügel"},
                      NameCase{"dataset1.step03.delay", "Datensatz 1, Schritt 3, Verzögerung",
                               "Schritt 3, Verzögerung"},
                      NameCase{"sound", "Gemeinsam, Ton", "Ton"},
                      NameCase{"go_to", "Gemeinsam, Springe zu", "Springe zu"},
                      NameCase{"limits.rudder.lower", "Grenzen, Seitenruder, untere Grenze",
                               "Seitenruder, untere Grenze, ms"}));

TEST(FieldValuesInGerman, WordsOfFlagsAndGoToTargetsAreGerman) {
  const Translations german("de", {});
  EXPECT_EQ(FieldHelp::text("Tow position"), "Schleppposition");
  EXPECT_EQ(FieldNames::value(Field("sound"), 1), "ein");
  EXPECT_EQ(FieldNames::value(Field("sound"), 0), "aus");
  EXPECT_EQ(FieldNames::value(Field("sound"), 7), "Byte 7");
  EXPECT_EQ(FieldNames::value(Field("go_to"), 2), "Schritt 3");
  EXPECT_EQ(FieldNames::value(Field("go_to"), 16), "Thermikbremse");
  EXPECT_EQ(FieldNames::value(Field("go_to"), GoToNothingSelected), "keins");
  EXPECT_EQ(FieldNames::value(Field("power_off_timeout"), 0), "aus");
}

// The review, the comparison and the unsaved-changes question word a
// difference alike: part, field and values, units and all, in German.
TEST(DifferencesInGerman, TheReviewAndTheUnsavedChangesWordADifferenceInGerman) {
  const Translations german("de", {});
  const TimerImage held = ShowableImage();
  TimerImage wanted = held;
  Field("dataset2.tow_delay.wing")
      .setValue(wanted, Field("dataset2.tow_delay.wing").value(held) + 1);
  Field("sound").setValue(wanted, 1 - Field("sound").value(held));
  const ImageDifference difference(held, wanted);
  ASSERT_EQ(difference.fields().size(), 2u);
  const FieldDifference& sound = difference.fields()[0];
  const FieldDifference& delay = difference.fields()[1];
  EXPECT_EQ(FieldWords::line(sound), QString("Gemeinsam, Ton: %1 \u2192 %2")
                                         .arg(FieldNames::value(*sound.field, sound.stored[0]),
                                              FieldNames::value(*sound.field, sound.stored[1])));
  EXPECT_TRUE(FieldWords::line(sound).contains("ein"));
  EXPECT_TRUE(FieldWords::line(delay).startsWith("Datensatz 2, Schleppverzögerung, Flügel: "));

  ReviewChangesWindow review(held, wanted, nullptr);
  const QTableWidget& table = *review.table();
  ASSERT_EQ(table.rowCount(), 2);
  EXPECT_EQ(table.item(0, 1)->text(), "Gemeinsam");
  EXPECT_EQ(table.item(0, 2)->text(), "Ton");
  EXPECT_EQ(table.item(1, 1)->text(), "Datensatz 2");
  EXPECT_EQ(table.item(1, 2)->text(), "Schleppverzögerung, Flügel");
  EXPECT_EQ(table.item(0, 0)->data(Qt::AccessibleTextRole).toString(), "Gemeinsam, Ton");
  EXPECT_TRUE(table.item(0, 4)->text() == "ein" || table.item(0, 4)->text() == "aus");
}

// Two go-to targets past the list both read "none": the stored numbers
// tell them apart, as in the listing; a target the list shows needs none.
TEST(DifferencesInGerman, TargetsThatReadAlikeAreToldApartByTheirStoredNumbers) {
  const Translations german("de", {});
  TimerImage first = ShowableImage();
  TimerImage second = first;
  Field("go_to").setValue(first, 17);
  Field("go_to").setValue(second, GoToNothingSelected);
  const FieldDifference alike = ImageDifference(first, second).fields().at(0);
  EXPECT_EQ(FieldWords::value(alike, 0), "keins (17)");
  EXPECT_EQ(FieldWords::value(alike, 1), "keins (255)");
  Field("go_to").setValue(second, 2);
  const FieldDifference apart = ImageDifference(first, second).fields().at(0);
  EXPECT_EQ(FieldWords::value(apart, 0), "keins");
  EXPECT_EQ(FieldWords::value(apart, 1), "Schritt 3");
  EXPECT_EQ(FieldWords::shown(apart, 1), "Schritt 3");
}

using WindowInGerman = MainWindowFixture;

TEST_F(WindowInGerman, ControlsTipsAndTheStepGridSpeakGerman) {
  const Translations german("de", {});
  start();
  SpinEdit* position = spin("Schleppposition, Flügel");
  ASSERT_NE(position, nullptr);
  EXPECT_TRUE(position->toolTip().startsWith("Schleppposition, Flügel: 0 bis 255\n"))
      << position->toolTip().toStdString();
  EXPECT_TRUE(
      position->toolTip().endsWith(FieldHelp::text(Field("dataset1.tow_position.wing").purpose())));
  EXPECT_NE(spin("Schleppverzögerung, ms, Flügel"), nullptr);
  const QString delayTip = spin("Schleppverzögerung, ms, Flügel")->toolTip();
  EXPECT_TRUE(delayTip.startsWith("Schleppverzögerung, ms: 0 bis 5")) << delayTip.toStdString();
  EXPECT_TRUE(delayTip.contains(" in Schritten von 20\n")) << delayTip.toStdString();

  EXPECT_EQ(window_->page(2)->title(), "Datensatz 2");
  const auto* tabs = window_->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabText(1), "Datensatz 2");

  const StepGrid* grid = window_->page(1)->findChild<StepGrid*>();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->itemText(0, 1), "Höhenleitwerk");
  EXPECT_EQ(grid->itemText(0, 4), "Verzögerung");
  EXPECT_EQ(grid->itemText(3, 0), "Schritt 3");
  EXPECT_TRUE(grid->item(2, 3)->toolTip().startsWith("Verzögerung, s: 0"))
      << grid->item(2, 3)->toolTip().toStdString();

  const auto* goTo = control<QComboBox>("Springe zu:");
  ASSERT_NE(goTo, nullptr);
  EXPECT_EQ(goTo->itemText(0), "Schritt 1");
  EXPECT_EQ(goTo->itemText(16), "Thermikbremse");
}
