// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/image_in_range.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace vantrel;

namespace {

// A new configuration holds an alarm voltage of code 0, which its edit
// shows as 3000 mV; this one the windows show as it is.
TimerImage Showable() {
  TimerImage image = TimerImage::withLimitDefaults();
  image.setWord(ImageOffset::alarmVoltage, 579);
  return image;
}

// One stored value the windows cannot show, and what they show instead.
struct OutOfRangeCase {
  const char* name;
  int stored;
  int shown;
  const char* storedText;
  const char* shownText;
};

void PrintTo(const OutOfRangeCase& c, std::ostream* out) {
  *out << c.name << '=' << c.stored;
}

class OutOfRangeTest : public ::testing::TestWithParam<OutOfRangeCase> {
 protected:
  // A lower limit is set with its servo's upper limit kept where it was,
  // so that the lower one is the only field out of range.
  static void keepUpperLimit(const ImageField& field, TimerImage& image) {
    if (field.kind() == ImageField::Kind::LowerPulseLimit) {
      ImageField::At(field.offset() + 2)
          .setValue(image, TimerImage::DefaultLowerPulseLimit + TimerImage::DefaultPulseSpan);
    }
  }
};

TEST_P(OutOfRangeTest, IsBroughtToWhatTheWindowShowsAndNamed) {
  const OutOfRangeCase& c = GetParam();
  const ImageField& field = *ImageField::Named(c.name);
  TimerImage image = Showable();
  ASSERT_TRUE(field.setValue(image, c.stored));
  keepUpperLimit(field, image);
  const ImageInRange inRange(image, ",");
  ASSERT_EQ(inRange.changes().size(), 1u);
  const FieldChange& change = inRange.changes()[0];
  EXPECT_EQ(change.field, &field);
  EXPECT_EQ(change.stored[0], c.stored);
  EXPECT_EQ(change.stored[1], c.shown);
  EXPECT_EQ(change.shown[0], c.storedText);
  EXPECT_EQ(change.shown[1], c.shownText);
  TimerImage expected = image;
  field.setValue(expected, c.shown);
  keepUpperLimit(field, expected);
  EXPECT_EQ(inRange.image(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, OutOfRangeTest,
    ::testing::Values(
        // A tick box shows any byte but 1 unticked.
        OutOfRangeCase{"sound", 2, 0, "byte 2", "off"},
        OutOfRangeCase{"led", 5, 0, "byte 5", "off"},
        OutOfRangeCase{"rdt", 255, 0, "byte 255", "off"},
        // Past the list the go-to list shows no entry.
        OutOfRangeCase{"go_to", 17, 255, "byte 17", "none"},
        OutOfRangeCase{"go_to", 200, 255, "byte 200", "none"},
        OutOfRangeCase{"power_off_timeout", 256, 255, "256", "255"},
        OutOfRangeCase{"power_off_timeout", 65535, 255, "65535", "255"},
        OutOfRangeCase{"min_fly_voltage", 578, 579, "2995", "3000"},
        OutOfRangeCase{"alarm_voltage", 0, 579, "0", "3000"},
        OutOfRangeCase{"alarm_voltage", 966, 965, "5005", "5000"},
        OutOfRangeCase{"alarm_voltage", 65535, 965, "339527", "5000"},
        OutOfRangeCase{"dataset2.dethermalize_delay1", 1201, 1200, "1201", "1200"},
        OutOfRangeCase{"dataset4.dethermalize_delay3", 65535, 1200, "65535", "1200"},
        // A trackbar stands at the grid point toward the lowest limit.
        OutOfRangeCase{"limits.stabilizer.lower", 2830, 2800, "0,7075", "0,70"},
        OutOfRangeCase{"limits.wing.lower", 2799, 2800, "0,69975", "0,70"},
        OutOfRangeCase{"limits.wing.lower", 4801, 4800, "1,20025", "1,20"},
        OutOfRangeCase{"limits.rudder.upper", 9240, 9200, "2,31", "2,30"},
        OutOfRangeCase{"limits.rudder.upper", 7239, 7200, "1,80975", "1,80"},
        OutOfRangeCase{"limits.rudder.upper", 7199, 7200, "1,79975", "1,80"}),
    [](const auto& info) {
      std::string name = std::string(info.param.name) + "_" + std::to_string(info.param.stored);
      for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      }
      return name;
    });

// The upper limit stays where its trackbar shows it when the lower one is
// brought in: its span grows to keep it.
TEST(ImageInRangeTest, AnUpperLimitStaysWhereItIsShownWhenItsLowerLimitMoves) {
  const ImageField& lower = *ImageField::Named("limits.wing.lower");
  const ImageField& upper = *ImageField::Named("limits.wing.upper");
  TimerImage image = Showable();
  lower.setValue(image, 2830);
  upper.setValue(image, 9200);
  const ImageInRange inRange(image);
  ASSERT_EQ(inRange.changes().size(), 1u);
  EXPECT_EQ(inRange.changes()[0].field, &lower);
  EXPECT_EQ(lower.value(inRange.image()), 2800);
  EXPECT_EQ(upper.value(inRange.image()), 9200);
}

// Whatever the bytes, every field comes out as the windows can show it,
// and every field they could show already keeps its value; an image they
// can show whole comes out byte for byte as it went in.
TEST(ImageInRangeTest, KeepsWhatCanBeShownAndBringsInTheRest) {
  std::mt19937 random(45);
  for (int round = 0; round < 50; ++round) {
    TimerImage image;
    for (std::uint8_t& byte : image.bytes()) {
      byte = static_cast<std::uint8_t>(random());
    }
    const ImageInRange inRange(image);
    std::size_t brought = 0;
    for (const ImageField& field : ImageField::All()) {
      const int before = field.value(image);
      const int after = field.value(inRange.image());
      ASSERT_TRUE(field.canShow(after)) << field.name();
      if (field.canShow(before)) {
        ASSERT_EQ(after, before) << field.name();
      } else {
        ++brought;
      }
    }
    EXPECT_EQ(inRange.changes().size(), brought);
    EXPECT_EQ(ImageInRange(inRange.image()).image(), inRange.image());
    EXPECT_TRUE(ImageInRange(inRange.image()).changes().empty());
  }
}

TEST(ImageInRangeTest, TheGoToEntryOfNothingSelectedIsKept) {
  TimerImage image = Showable();
  image.setByte(ImageOffset::goToTarget, GoToNothingSelected);
  EXPECT_TRUE(ImageInRange(image).changes().empty());
  EXPECT_EQ(ImageInRange(image).image(), image);
}

}  // namespace
