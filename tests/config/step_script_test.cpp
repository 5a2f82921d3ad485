// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/step_script.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

// How the page writes a time: "%5.2f", leading blank included.
std::string secondsText(float seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%5.2f", static_cast<double>(seconds));
  return text;
}

StepScript withDelays(const std::vector<std::uint8_t>& delays) {
  StepScript script;
  for (std::size_t i = 0; i < delays.size(); ++i) {
    script.setValue(static_cast<int>(i) + 1, StepColumn::Delay, delays[i]);
  }
  return script;
}

}  // namespace

TEST(StepScript, RunningTimesEndWithTheLastStepThatHasADelay) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> delays;
    int lastStep;
    std::vector<std::string> endTexts;  // steps 1..lastStep
  };
  const Case cases[] = {
      {"no delays at all", {}, 1, {" 0.00"}},
      {"zero delays between",
       {50, 25, 0, 0, 100},
       5,
       {" 1.00", " 1.50", " 1.50", " 1.50", " 3.50"}},
      {"only the last step",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50},
       16,
       {" 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00",
        " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 1.00"}},
      {"all sixteen steps",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
       16,
       {" 0.02", " 0.06", " 0.12", " 0.20", " 0.30", " 0.42", " 0.56", " 0.72", " 0.90", " 1.10",
        " 1.32", " 1.56", " 1.82", " 2.10", " 2.40", " 2.72"}},
      {"every delay 5.10 s",
       std::vector<std::uint8_t>(16, 255),
       16,
       {" 5.10", "10.20", "15.30", "20.40", "25.50", "30.60", "35.70", "40.80", "45.90", "51.00",
        "56.10", "61.20", "66.30", "71.40", "76.50", "81.60"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StepScript script = withDelays(c.delays);
    EXPECT_EQ(script.lastStep(), c.lastStep);
    ASSERT_EQ(c.endTexts.size(), static_cast<std::size_t>(c.lastStep));
    for (int step = 1; step <= c.lastStep; ++step) {
      EXPECT_EQ(secondsText(script.endTime(step)), c.endTexts[static_cast<std::size_t>(step - 1)])
          << "step " << step;
      // A step starts where the step before it ended.
      EXPECT_EQ(secondsText(script.startTime(step)),
                step == 1 ? " 0.00" : c.endTexts[static_cast<std::size_t>(step - 2)])
          << "step " << step;
    }
    EXPECT_EQ(secondsText(script.length()), c.endTexts.back());
  }
}

TEST(StepScript, TheWholeScriptAtItsLongestLastsEightyOneSixSeconds) {
  const StepScript script = withDelays(std::vector<std::uint8_t>(16, 255));
  EXPECT_NEAR(script.length(), 81.6f, 1e-4f);
  EXPECT_EQ(secondsText(script.length()), "81.60");
}

// The column reads each delay back from the text the page wrote for it and
// adds it in single precision: the model must land on the same float for
// every delay byte, and so on the same sums.
TEST(StepScript, EachDelayIsTheFloatTheWrittenDelayTextStandsFor) {
  StepScript script;
  for (int ticks = 0; ticks <= 255; ++ticks) {
    script.setValue(1, StepColumn::Delay, static_cast<std::uint8_t>(ticks));
    char text[16];
    std::snprintf(text, sizeof text, "%5.2f", ticks / 50.0);
    EXPECT_EQ(script.delaySeconds(1), std::strtof(text, nullptr)) << text;
  }
}

TEST(StepScript, RunningTimesAgreeWithAColumnSummedFromTheDelayTexts) {
  // A pseudo-random spread of scripts, each summed the way the column does;
  // now and then a delay of 0, and a script that ends before step 16.
  unsigned seed = 12345;
  for (int round = 0; round < 500; ++round) {
    StepScript script;
    std::array<float, StepScript::StepCount + 1> ends{};  // ends[0]: the start of step 1
    int lastStep = 1;
    for (int step = 1; step <= StepScript::StepCount; ++step) {
      seed = seed * 1103515245u + 12345u;
      const unsigned draw = seed >> 16;
      const auto ticks =
          static_cast<std::uint8_t>(draw % 5 == 0 || step > 10 + round % 7 ? 0 : draw);
      script.setValue(step, StepColumn::Delay, ticks);
      char text[16];
      std::snprintf(text, sizeof text, "%5.2f", ticks / 50.0);
      ends[static_cast<std::size_t>(step)] =
          ends[static_cast<std::size_t>(step - 1)] + std::strtof(text, nullptr);
      lastStep = ticks != 0 ? step : lastStep;
    }
    for (int step = 1; step <= StepScript::StepCount; ++step) {
      const auto at = static_cast<std::size_t>(step);
      ASSERT_EQ(script.startTime(step), ends[at - 1]) << "round " << round << ", step " << step;
      ASSERT_EQ(script.endTime(step), ends[at]) << "round " << round << ", step " << step;
    }
    ASSERT_EQ(script.lastStep(), lastStep) << "round " << round;
    ASSERT_EQ(script.length(), ends[static_cast<std::size_t>(lastStep)]) << "round " << round;
  }
}

TEST(StepScript, TakesTheStepsOfARecord) {
  std::array<std::uint8_t, DataSetRecord::Size> bytes{};
  DataSetRecord record(bytes);
  record.setStepValue(2, StepColumn::Stabilizer, 17);
  record.setStepValue(2, StepColumn::Wing, 123);
  record.setStepValue(2, StepColumn::Rudder, 40);
  record.setStepValue(16, StepColumn::Delay, 211);
  const StepScript script = StepScript::fromRecord(record);
  EXPECT_EQ(script.value(2, StepColumn::Stabilizer), 17);
  EXPECT_EQ(script.value(2, StepColumn::Wing), 123);
  EXPECT_EQ(script.value(2, StepColumn::Rudder), 40);
  EXPECT_EQ(script.value(16, StepColumn::Delay), 211);
  EXPECT_EQ(script.value(1, StepColumn::Delay), 0);
  EXPECT_EQ(script.lastStep(), 16);
}

// Any byte other than 0 keeps a step: a step that only moves one servo after
// the last delay has run out is still walked.
TEST(StepScript, TheFilledStepsRunPastTheLastDelay) {
  struct Case {
    const char* name;
    int step;
    StepColumn column;
    int lastStep;
    int lastFilledStep;
  };
  const Case cases[] = {
      {"nothing after the delays", 0, StepColumn::Delay, 2, 2},
      {"a stabilizer after them", 5, StepColumn::Stabilizer, 2, 5},
      {"a wing at the end", 16, StepColumn::Wing, 2, 16},
      {"a rudder right after", 3, StepColumn::Rudder, 2, 3},
      {"a delay further on", 7, StepColumn::Delay, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepScript script = withDelays({50, 25});
    if (c.step != 0) {
      script.setValue(c.step, c.column, 1);
    }
    EXPECT_EQ(script.lastStep(), c.lastStep);
    EXPECT_EQ(script.lastFilledStep(), c.lastFilledStep);
  }
  EXPECT_EQ(StepScript().lastFilledStep(), 1);
}
