// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/image_mix.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "config/image_field.h"
#include "tests/test_images.h"

using namespace vantrel;

namespace {

const std::size_t WingLower = TimerImage::lowerPulseLimitOffset(Servo::Wing);
const std::size_t WingSpan = TimerImage::pulseSpanOffset(Servo::Wing);

// Limits every window can show: lower 0.70..1.70 ms, upper 1.80..2.80 ms.
void SetLimits(TimerImage& image, Servo servo, int lower, int upper) {
  image.setWord(TimerImage::lowerPulseLimitOffset(servo), static_cast<std::uint16_t>(lower));
  image.setWord(TimerImage::pulseSpanOffset(servo), static_cast<std::uint16_t>(upper - lower));
}

int Upper(const TimerImage& image, Servo servo) {
  return image.word(TimerImage::lowerPulseLimitOffset(servo)) +
         image.word(TimerImage::pulseSpanOffset(servo));
}

// The bytes in which two images differ.
std::set<std::size_t> Differing(const TimerImage& first, const TimerImage& second) {
  std::set<std::size_t> offsets;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    if (first.byte(i) != second.byte(i)) {
      offsets.insert(i);
    }
  }
  return offsets;
}

struct MixCase {
  const char* name;
  std::set<std::string> taken;
  std::set<std::size_t> written;  // the bytes in which the mix differs from the timer
  int wingLower;
  int wingUpper;
};

void PrintTo(const MixCase& c, std::ostream* out) {
  *out << c.name;
}

// The timer and the window differ in the sound flag, a word, and both of
// the wing's limits (lower 3000 and upper 8000 in the timer, 4000 and 9000
// in the window).
class ImageMixTest : public ::testing::TestWithParam<MixCase> {
 protected:
  void SetUp() override {
    held_ = ShowableImage();
    held_.applyLimitDefaults();
    SetLimits(held_, Servo::Wing, 3000, 8000);
    wanted_ = held_;
    wanted_.setByte(ImageOffset::soundFlag, 0);
    wanted_.setWord(ImageOffset::alarmVoltage, 800);
    SetLimits(wanted_, Servo::Wing, 4000, 9000);
  }

  TimerImage held_;
  TimerImage wanted_;
};

TEST_P(ImageMixTest, HoldsTheTakenFieldsAsWantedAndTheRestAsTheTimerHeldThem) {
  const ImageMix mix(held_, wanted_, GetParam().taken);
  EXPECT_TRUE(mix.unheld().empty());
  EXPECT_EQ(Differing(held_, mix.image()), GetParam().written);
  EXPECT_EQ(mix.image().word(WingLower), GetParam().wingLower);
  EXPECT_EQ(Upper(mix.image(), Servo::Wing), GetParam().wingUpper);
}

INSTANTIATE_TEST_SUITE_P(
    ImageMix, ImageMixTest,
    ::testing::Values(
        MixCase{"NothingTaken", {}, {}, 3000, 8000},
        MixCase{"AByte", {"sound"}, {ImageOffset::soundFlag}, 3000, 8000},
        MixCase{"AWord",
                {"alarm_voltage"},
                {ImageOffset::alarmVoltage, ImageOffset::alarmVoltage + 1},
                3000,
                8000},
        // The span moves with the lower limit, so that the upper one stays.
        MixCase{"ALowerLimitAlone",
                {"limits.wing.lower"},
                {WingLower, WingLower + 1, WingSpan, WingSpan + 1},
                4000,
                8000},
        MixCase{"AnUpperLimitAlone", {"limits.wing.upper"}, {WingSpan, WingSpan + 1}, 3000, 9000},
        MixCase{"BothLimits",
                {"limits.wing.lower", "limits.wing.upper"},
                {WingLower, WingLower + 1},
                4000,
                9000},
        MixCase{"AFieldTheTimerHoldsAlike", {"led", "limits.rudder.upper"}, {}, 3000, 8000}),
    [](const auto& info) { return std::string(info.param.name); });

// The limits of a servo, one from each image, cannot be stored when the
// upper would lie below the lower: the mix says which field cannot be held.
TEST(ImageMixLimitsTest, AnUpperLimitBelowTheLowerOneTakenIsNamed) {
  TimerImage held = TimerImage::withLimitDefaults();
  SetLimits(held, Servo::Rudder, 2800, 7200);
  TimerImage wanted = held;
  SetLimits(wanted, Servo::Rudder, 7300, 11200);
  const ImageMix lowerTaken(held, wanted, {"limits.rudder.lower"});
  ASSERT_EQ(lowerTaken.unheld().size(), 1u);
  EXPECT_EQ(lowerTaken.unheld()[0]->label(), "Limits, Rudder upper limit");
  EXPECT_TRUE(ImageMix(held, wanted, {"limits.rudder.upper"}).unheld().empty());
  EXPECT_TRUE(
      ImageMix(held, wanted, {"limits.rudder.lower", "limits.rudder.upper"}).unheld().empty());
}

// Any two images and any fields taken: each field holds what was chosen for
// it, so a byte outside the taken fields is the timer's.
TEST(ImageMixAnyFieldsTest, EveryFieldHoldsWhatWasChosen) {
  std::mt19937 random(20261215);
  const std::vector<ImageField>& fields = ImageField::All();
  for (int round = 0; round < 200; ++round) {
    TimerImage held;
    TimerImage wanted;
    for (std::size_t i = 0; i < TimerImage::Size; ++i) {
      held.setByte(i, static_cast<std::uint8_t>(random()));
      wanted.setByte(i, static_cast<std::uint8_t>(random()));
    }
    for (const Servo servo : {Servo::Stabilizer, Servo::Wing, Servo::Rudder}) {
      SetLimits(held, servo, 2800 + 40 * static_cast<int>(random() % 26),
                7200 + 40 * static_cast<int>(random() % 26));
      SetLimits(wanted, servo, 2800 + 40 * static_cast<int>(random() % 26),
                7200 + 40 * static_cast<int>(random() % 26));
    }
    std::set<std::string> taken;
    for (const ImageField& field : fields) {
      if (random() % 2 == 0) {
        taken.insert(field.name());
      }
    }
    const ImageMix mix(held, wanted, taken);
    ASSERT_TRUE(mix.unheld().empty()) << round;
    for (const ImageField& field : fields) {
      const TimerImage& chosen = taken.contains(field.name()) ? wanted : held;
      ASSERT_EQ(field.value(mix.image()), field.value(chosen)) << round << ' ' << field.name();
    }
  }
}

}  // namespace
