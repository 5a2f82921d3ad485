// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/image_field.h"

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <set>
#include <string>

#include "config/timer_image.h"

using namespace vantrel;

namespace {

const ImageField& Field(const std::string& name) {
  const ImageField* field = ImageField::Named(name);
  if (field == nullptr) {
    ADD_FAILURE() << name;
    return ImageField::All().front();
  }
  return *field;
}

struct SetCase {
  const char* name;
  int stored;
  bool held;
};

void PrintTo(const SetCase& c, std::ostream* out) {
  *out << c.name << '=' << c.stored;
}

class SetValueTest : public ::testing::TestWithParam<SetCase> {};

// A value the field can hold is read back as set, and only the field's
// bytes change; one it cannot hold leaves the whole image as it was.
TEST_P(SetValueTest, HoldsWhatFitsAndLeavesTheImageAloneOtherwise) {
  const TimerImage before = TimerImage::withLimitDefaults();
  TimerImage image = before;
  const ImageField& field = Field(GetParam().name);
  // An upper limit is held in 16 bits as its distance from the lower one: with 2800 below, 2800 is
  // stored as 0, 2799 would be negative and 2800 + 65536 is one too large.
  EXPECT_EQ(field.setValue(image, GetParam().stored), GetParam().held);
  if (!GetParam().held) {
    EXPECT_EQ(image, before);
    return;
  }
  EXPECT_EQ(field.value(image), GetParam().stored);
  for (const ImageField& other : ImageField::All()) {
    if (other.name() != field.name()) {
      EXPECT_EQ(other.value(image), other.value(before)) << other.name();
    }
  }
}

// The defaults: each lower limit 2800, each upper 9200.
INSTANTIATE_TEST_SUITE_P(
    ImageField, SetValueTest,
    ::testing::Values(SetCase{"sound", 1, true}, SetCase{"sound", 255, true},
                      SetCase{"sound", 256, false}, SetCase{"sound", -1, false},
                      SetCase{"alarm_voltage", 65535, true}, SetCase{"alarm_voltage", 65536, false},
                      SetCase{"dataset3.step07.delay", 200, true},
                      SetCase{"limits.wing.upper", 2800, true},
                      SetCase{"limits.wing.upper", 2799, false},
                      SetCase{"limits.wing.upper", 2800 + 65535, true},
                      SetCase{"limits.wing.upper", 2800 + 65536, false}),
    [](const auto& info) {
      std::string name = std::string(info.param.name) + "_" + std::to_string(info.param.stored);
      // GoogleTest names take letters, digits and underscores; sound with -1 becomes sound__1,
      // still different from sound_1.
      for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      }
      return name;
    });

// What the windows hold of one field of each kind, at the ends of its range.
struct TableCase {
  const char* name;
  const char* caption;
  const char* shortLabel;
  const char* group;
  const char* unit;
  FieldRange range;
  double shownLowest;
  double shownHighest;
  int decimals;
  int arrowStep;
  const char* lowestText;
  const char* highestText;
};

void PrintTo(const TableCase& c, std::ostream* out) {
  *out << c.name;
}

class FieldTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(FieldTableTest, HoldsWhatTheWindowsShow) {
  const TableCase& c = GetParam();
  const ImageField& field = Field(c.name);
  EXPECT_STREQ(field.caption(), c.caption);
  EXPECT_EQ(field.shortLabel(), c.shortLabel);
  EXPECT_EQ(field.groupName(), c.group);
  EXPECT_STREQ(field.shownUnit(), c.unit);
  EXPECT_EQ(field.range().lowest, c.range.lowest);
  EXPECT_EQ(field.range().highest, c.range.highest);
  EXPECT_EQ(field.range().grid, c.range.grid);
  EXPECT_DOUBLE_EQ(field.shownLowest(), c.shownLowest);
  EXPECT_DOUBLE_EQ(field.shownHighest(), c.shownHighest);
  EXPECT_EQ(field.decimals(), c.decimals);
  EXPECT_EQ(field.arrowStep(), c.arrowStep);
  EXPECT_EQ(field.shownText(c.range.lowest, ","), c.lowestText);
  EXPECT_EQ(field.shownText(c.range.highest, ","), c.highestText);
}

INSTANTIATE_TEST_SUITE_P(
    ImageField, FieldTableTest,
    ::testing::Values(
        TableCase{"sound", "Sound", "Sound", "Shared", "", {0, 1}, 0, 1, 0, 0, "off", "on"},
        TableCase{"go_to",
                  "go to:",
                  "Go to",
                  "Shared",
                  "",
                  {0, 16},
                  0,
                  16,
                  0,
                  0,
                  "Step 1",
                  "dethermalize"},
        TableCase{"tow_error_timeout",
                  "Tow error timeout, S",
                  "Tow error timeout",
                  "Shared",
                  "s",
                  {0, 255},
                  0,
                  255,
                  0,
                  1,
                  "0",
                  "255"},
        // Power save off is its own box: the edit shows 1 to 255.
        TableCase{"power_off_timeout",
                  "Power off timeout, S",
                  "Power off timeout",
                  "Shared",
                  "s",
                  {0, 255},
                  1,
                  255,
                  0,
                  1,
                  "off",
                  "255"},
        TableCase{"alarm_voltage",
                  "Alarm Voltage, mV",
                  "Alarm voltage",
                  "Shared",
                  "mV",
                  {579, 965},
                  3000,
                  5000,
                  0,
                  1,
                  "3000",
                  "5000"},
        TableCase{"dataset2.tow_delay.wing",
                  "Tow delay, mS",
                  "Tow delay, Wing",
                  "Data Set 2",
                  "ms",
                  {0, 255},
                  0,
                  5100,
                  0,
                  1,
                  "0",
                  "5100"},
        TableCase{"dataset4.detherm_position.stabilizer",
                  "Detherm. position",
                  "Detherm. position, Stabilizer",
                  "Data Set 4",
                  "",
                  {0, 255},
                  0,
                  255,
                  0,
                  1,
                  "0",
                  "255"},
        // The step grid has no arrows.
        TableCase{"dataset3.step07.delay",
                  "Delay",
                  "Step 7, Delay",
                  "Data Set 3",
                  "s",
                  {0, 255},
                  0,
                  5.1,
                  2,
                  0,
                  "0,00",
                  "5,10"},
        TableCase{"dataset1.step16.rudder",
                  "Rudder",
                  "Step 16, Rudder",
                  "Data Set 1",
                  "",
                  {0, 255},
                  0,
                  255,
                  0,
                  0,
                  "0",
                  "255"},
        TableCase{"dataset1.dethermalize_delay0",
                  "Dethermalize delay0, S",
                  "Dethermalize delay0",
                  "Data Set 1",
                  "s",
                  {0, 1200},
                  0,
                  1200,
                  0,
                  1,
                  "0",
                  "1200"},
        TableCase{"limits.stabilizer.lower",
                  "lower limit, ms",
                  "Stabilizer lower limit",
                  "Limits",
                  "ms",
                  {2800, 4800, 40},
                  0.7,
                  1.2,
                  2,
                  40,
                  "0,70",
                  "1,20"},
        TableCase{"limits.rudder.upper",
                  "upper limit, ms",
                  "Rudder upper limit",
                  "Limits",
                  "ms",
                  {7200, 9200, 40},
                  1.8,
                  2.3,
                  2,
                  40,
                  "1,80",
                  "2,30"}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      }
      return name;
    });

// Every value a field's window can show goes from stored to shown and
// back unchanged, and one step past either end it can show no more.
TEST(ImageFieldTest, EveryShowableValueRoundTripsAndTheEndsAreTheEnds) {
  for (const ImageField& field : ImageField::All()) {
    const FieldRange range = field.range();
    for (int stored = range.lowest; stored <= range.highest; stored += range.grid) {
      ASSERT_TRUE(field.canShow(stored)) << field.name() << ' ' << stored;
      ASSERT_EQ(field.broughtIntoRange(stored), stored) << field.name();
      ASSERT_EQ(field.fromShown(field.toShown(stored)), stored) << field.name() << ' ' << stored;
    }
    EXPECT_FALSE(field.canShow(range.lowest - 1)) << field.name();
    // Past the range a flag box still shows a 2, half ticked.
    const int past = range.highest + (field.kind() == ImageField::Kind::Flag ? 2 : 1);
    EXPECT_FALSE(field.canShow(past) && past != GoToNothingSelected) << field.name();
  }
}

// A shown text reads back as the number shown, with as many decimals as
// the field keeps, so that a text written from one stored value never
// stands for another.
TEST(ImageFieldTest, ShownTextsOfNumbersReadBackAsTheirValue) {
  for (const ImageField& field : ImageField::All()) {
    const ImageField::Kind kind = field.kind();
    if (kind == ImageField::Kind::Flag || kind == ImageField::Kind::GoTo) {
      continue;
    }
    const FieldRange range = field.range();
    for (int stored = std::max(range.lowest, 1); stored <= range.highest; stored += range.grid) {
      const std::string text = field.shownText(stored);
      double read = 0;
      std::from_chars(text.data(), text.data() + text.size(), read);
      ASSERT_NEAR(read, field.toShown(stored), 1e-9) << field.name() << ' ' << text;
      const std::size_t point = text.find('.');
      const std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
      ASSERT_EQ(decimals, static_cast<std::size_t>(field.decimals())) << field.name() << text;
    }
  }
}

TEST(ImageFieldTest, EveryByteHasOneFieldAndEveryFieldItsOwnNamesAndSentence) {
  std::set<const ImageField*> owners;
  for (std::size_t offset = 0; offset < TimerImage::Size; ++offset) {
    const ImageField& field = ImageField::At(offset);
    EXPECT_LE(field.offset(), offset);
    EXPECT_LT(offset, field.offset() + field.width());
    owners.insert(&field);
  }
  EXPECT_EQ(owners.size(), ImageField::All().size());
  EXPECT_EQ(ImageField::At(ImageOffset::limitsBlock + 2).name(), "limits.stabilizer.upper");
  EXPECT_EQ(ImageField::At(ImageOffset::powerOffTimeout + 1).name(), "power_off_timeout");
  std::set<std::string> shortLabels;
  for (const ImageField& field : ImageField::All()) {
    EXPECT_EQ(ImageField::Named(field.name()), &field);
    shortLabels.insert(field.groupName() + ", " + field.shortLabel());
    const std::string purpose = field.purpose();
    EXPECT_TRUE(purpose.size() > 20 && purpose.back() == '.') << field.name();
  }
  EXPECT_EQ(shortLabels.size(), ImageField::All().size());
  EXPECT_EQ(ImageField::Named("dataset5.step01.wing"), nullptr);
}

// The step of one arrow press, in shown units, as a tool tip names it.
TEST(ImageFieldTest, StepsInShownUnits) {
  const struct {
    const char* name;
    double arrow;
  } cases[] = {{"dataset1.tow_delay.wing", 20},
               {"dataset1.step03.delay", 0},
               {"dataset1.step03.wing", 0},
               {"limits.wing.upper", 0.01},
               {"min_fly_voltage", 5300.0 / 1023},
               {"dataset2.dethermalize_delay2", 1},
               {"rdt", 0}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(Field(c.name).shownArrowStep(), c.arrow) << c.name;
  }
  EXPECT_STREQ(Field("dataset3.tow_delay.rudder").shortCaption(), "Tow delay");
}

// What the windows take in from a shown value: a tow delay cut to its
// 20 ms grid, a typed step delay of 0.07 s as 3 units (not 0.06 s from the
// binary fraction), a voltage at the bottom of its converter step.
TEST(ImageFieldTest, TakesShownValuesInAsTheWindowsDo) {
  EXPECT_EQ(Field("dataset1.tow_delay.stabilizer").fromShown(5119), 255);
  EXPECT_EQ(Field("dataset1.step01.delay").fromShown(0.07), 3);
  EXPECT_EQ(Field("dataset1.step01.delay").fromShown(5.1), 255);
  EXPECT_EQ(Field("min_fly_voltage").fromShown(4035), 778);
  EXPECT_EQ(Field("min_fly_voltage").shownText(778), "4031");
  EXPECT_EQ(Field("limits.wing.lower").fromShown(0.7075), 2830);
  EXPECT_EQ(Field("limits.wing.lower").shownText(2830), "0.7075");
  EXPECT_EQ(Field("limits.wing.lower").shownText(2801), "0.70025");
}

}  // namespace
