// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/image_field.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "config/timer_image.h"

using namespace vantrel;

namespace {

// Sets fields of a timer image by name and checks both what setValue returns and what the image
// holds afterwards. Each case gives a field, a value and whether the field can hold it. The lookup
// goes through the full field list, so a case needs the exact spelling of the name.
const ImageField& Field(const std::string& name) {
  for (const ImageField& field : ImageField::All()) {
    if (field.name() == name) {
      return field;
    }
  }
  // Reports the unknown name as a failure, then returns a real field because the caller needs a
  // valid reference.
  ADD_FAILURE() << name;
  return ImageField::All().front();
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

}  // namespace
