// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/image_difference.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vantrel;

namespace {

// Compares pairs of timer images that differ in known bytes and checks which fields are reported,
// under which names and with which values. The table-driven test copies an image, changes one byte
// of the copy and expects a single field, with the first image's value at index 0 and the second's
// at index 1. The other tests cover a limit that moves another, the order of the list, and whether
// the fields together cover the whole image.
struct FieldCase {
  std::size_t offset;
  std::uint8_t before;
  std::uint8_t after;
  const char* name;
  const char* label;
  const char* shownBefore;
  const char* shownAfter;
  const char* listedBefore;
  const char* listedAfter;
};

// GoogleTest finds this by argument lookup and prints the field name when a case fails, in place
// of the struct's raw bytes.
void PrintTo(const FieldCase& value, std::ostream* out) {
  *out << value.name;
}

class OneByteChangedTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(OneByteChangedTest, NamesTheOneFieldWithBothValues) {
  const FieldCase& c = GetParam();
  TimerImage first;
  first.applyLimitDefaults();
  first.setByte(c.offset, c.before);
  TimerImage second = first;
  second.setByte(c.offset, c.after);

  const ImageDifference difference(first, second);
  ASSERT_EQ(difference.fields().size(), 1u);
  const FieldDifference& field = difference.fields()[0];
  EXPECT_EQ(field.field, ImageField::Named(c.name));
  EXPECT_EQ(field.field->value(first), field.stored[0]);
  EXPECT_EQ(field.field->value(second), field.stored[1]);
  EXPECT_NE(field.stored[0], field.stored[1]);
  EXPECT_EQ(field.name, c.name);
  EXPECT_EQ(field.label, c.label);
  EXPECT_EQ(field.shown[0], c.shownBefore);
  EXPECT_EQ(field.shown[1], c.shownAfter);
  EXPECT_EQ(field.listed[0], c.listedBefore);
  EXPECT_EQ(field.listed[1], c.listedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, OneByteChangedTest,
    ::testing::Values(FieldCase{0, 0, 1, "sound", "Shared, Sound", "off", "on", "off", "on"},
                      FieldCase{2, 1, 9, "rdt", "Shared, RDT", "on", "byte 9", "on", "byte 9"},
                      FieldCase{4, 20, 30, "accelerate_error_timeout",
                                "Shared, Accelerate error timeout", "20", "30", "20 s", "30 s"},
                      FieldCase{5, 2, 16, "go_to", "Shared, Go to", "Step 3", "dethermalize",
                                "Step 3", "dethermalize"},
                      // Past the list every value shows alike; the stored numbers tell them apart.
                      FieldCase{5, 17, 255, "go_to", "Shared, Go to", "none (17)", "none (255)",
                                "none (17)", "none (255)"},
                      FieldCase{6, 0, 42, "power_off_timeout", "Shared, Power off timeout", "off",
                                "42", "off", "42 s"},
                      FieldCase{7, 0, 1, "power_off_timeout", "Shared, Power off timeout", "off",
                                "256", "off", "256 s"},
                      FieldCase{368, 10, 11, "min_fly_voltage", "Shared, Min. fly voltage", "4031",
                                "4036", "4031 mV", "4036 mV"},
                      FieldCase{98 + 7, 40, 215, "dataset2.tow_position.wing",
                                "Data Set 2, Tow position, Wing", "40", "215", "40", "215"},
                      FieldCase{8 + 5, 0, 50, "dataset1.tow_delay.rudder",
                                "Data Set 1, Tow delay, Rudder", "0", "1000", "0 ms", "1000 ms"},
                      FieldCase{188 + 18 + 16 * 3 + 2, 25, 26, "dataset3.step03.delay",
                                "Data Set 3, Step 3, Delay", "0.50", "0.52", "0.50 s", "0.52 s"},
                      FieldCase{278 + 34 + 15, 0, 7, "dataset4.step16.wing",
                                "Data Set 4, Step 16, Wing", "0", "7", "0", "7"},
                      FieldCase{278 + 89, 0, 1, "dataset4.dethermalize_delay3",
                                "Data Set 4, Dethermalize delay3", "0", "256", "0 s", "256 s"},
                      FieldCase{378, 0x00, 0x28, "limits.wing.upper", "Limits, Wing upper limit",
                                "2.30", "2.31", "2.30 ms", "2.31 ms"},
                      // 9200 and 9201 both show as 2.30 ms.
                      FieldCase{382, 0x00, 0x01, "limits.rudder.upper",
                                "Limits, Rudder upper limit", "2.30 (9200)", "2.30 (9201)",
                                "2.30 ms (9200)", "2.30 ms (9201)"}),
    [](const auto& info) {
      return std::to_string(info.index) + "_" + std::to_string(info.param.offset);
    });

TEST(ImageDifferenceTest, ALowerLimitMovesTheUpperLimitWithIt) {
  TimerImage first;
  first.applyLimitDefaults();
  TimerImage second = first;
  // Only the lower limit's word is written. The stored width of 6400 stays, so the upper limit
  // becomes 3200 + 6400 = 9600, shown as 2.40, and both are reported.
  second.setWord(TimerImage::lowerPulseLimitOffset(Servo::Stabilizer), 3200);
  const ImageDifference difference(first, second);
  ASSERT_EQ(difference.fields().size(), 2u);
  EXPECT_EQ(difference.fields()[0].name, "limits.stabilizer.lower");
  EXPECT_EQ(difference.fields()[1].name, "limits.stabilizer.upper");
  EXPECT_EQ(difference.fields()[1].shown[1], "2.40");
}

TEST(ImageDifferenceTest, EveryByteBelongsToAFieldAndEveryFieldHasItsOwnNames) {
  const TimerImage blank;
  for (std::size_t offset = 0; offset < TimerImage::Size; ++offset) {
    TimerImage changed = blank;
    changed.setByte(offset, 0x5A);
    EXPECT_FALSE(ImageDifference(blank, changed).empty()) << offset;
  }
  std::set<std::string> names;
  std::set<std::string> labels;
  for (const ImageField& field : ImageField::All()) {
    names.insert(field.name());
    labels.insert(field.label());
  }
  // A set drops repeats, so the sizes match only when no two fields share a name or label.
  EXPECT_EQ(names.size(), ImageField::All().size());
  EXPECT_EQ(labels.size(), ImageField::All().size());
  EXPECT_TRUE(ImageDifference(blank, blank).empty());
}

TEST(ImageDifferenceTest, ListsTheFieldsInListingOrderWithTheFirstImageFirst) {
  TimerImage first;
  TimerImage second;
  // Written out of listing order, limits before sound, so the result can't simply follow the order
  // of the changes.
  second.setByte(ImageOffset::limitsBlock + 11, 1);
  second.setByte(ImageOffset::soundFlag, 1);
  second.dataSet(4).setStepValue(1, StepColumn::Stabilizer, 9);
  const ImageDifference difference(first, second);
  ASSERT_EQ(difference.fields().size(), 3u);
  EXPECT_EQ(difference.fields()[0].name, "sound");
  EXPECT_EQ(difference.fields()[0].shown[0], "off");
  EXPECT_EQ(difference.fields()[1].name, "dataset4.step01.stabilizer");
  EXPECT_EQ(difference.fields()[2].name, "limits.rudder.upper");
}

}  // namespace
