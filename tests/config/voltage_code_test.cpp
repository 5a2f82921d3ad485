// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/voltage_code.h"

#include <gtest/gtest.h>

using namespace vantrel;

TEST(VoltageCode, WorkedValues) {
  struct Case {
    int millivoltsIn;
    std::uint16_t code;
    int millivoltsShown;
  };
  // Several millivolt values share a code, and decoding gives the lowest of them: 4026 to 4030 all
  // encode to 777, and 4031 starts 778.
  const Case cases[] = {{3000, 579, 3000}, {4030, 777, 4026}, {4031, 778, 4031},
                        {4035, 778, 4031}, {4999, 964, 4995}, {5000, 965, 5000}};
  for (const Case& c : cases) {
    EXPECT_EQ(CodeFromMillivolts(c.millivoltsIn), c.code) << c.millivoltsIn;
    EXPECT_EQ(MillivoltsFromCode(CodeFromMillivolts(c.millivoltsIn)), c.millivoltsShown);
  }
  EXPECT_EQ(MillivoltsFromCode(0), 0);
  EXPECT_EQ(MillivoltsFromCode(65535), 339527);
}

TEST(VoltageCode, DecodingThenEncodingGivesTheCodeBackForEveryCode) {
  // The counter is an int because a 16-bit one would wrap to 0 after 0xFFFF and the loop would
  // never end.
  for (int code = 0; code <= 0xFFFF; ++code) {
    const int millivolts = MillivoltsFromCode(static_cast<std::uint16_t>(code));
    ASSERT_EQ(CodeFromMillivolts(millivolts), code) << "code " << code;
    // ...and it is the lowest voltage of that step.
    if (code > 0) {
      // Code 0 is left out because it decodes to 0 mV, with no voltage below it to try.
      ASSERT_LT(CodeFromMillivolts(millivolts - 1), code) << "code " << code;
    }
  }
}

TEST(VoltageCode, EncodingThenDecodingGivesTheLowestVoltageOfTheStep) {
  // The range stops at 339527 because that is what the highest code, 65535, decodes to.
  for (int millivolts = 0; millivolts <= 339527; ++millivolts) {
    const std::uint16_t code = CodeFromMillivolts(millivolts);
    const int shown = MillivoltsFromCode(code);
    ASSERT_LE(shown, millivolts);
    ASSERT_EQ(CodeFromMillivolts(shown), code);
  }
}
