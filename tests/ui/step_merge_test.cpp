// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "ui/model/configuration_model.h"
#include "ui/model/image_change.h"

using namespace vantrel;
using std::chrono::milliseconds;

namespace {

struct Press {
  const char* key;     // "": a step that stands alone
  milliseconds after;  // since the press before
};

struct MergeCase {
  const char* name;
  std::vector<Press> presses;
  int steps;
};

constexpr milliseconds Within = ImageChange::MergeWithin;

// Steps of one key join while each comes within a second of the one
// before, however long they go on; undo then takes all of them back at
// once. The model's clock is the test's, so no test waits a second.
const MergeCase MergeCases[] = {
    {"QuickPressesJoin", {{"a", {}}, {"a", milliseconds(400)}, {"a", Within}}, 1},
    {"APauseOverTheSecondStartsAnother", {{"a", {}}, {"a", Within + milliseconds(1)}}, 2},
    {"TheSecondCountsFromTheLatestPress",
     {{"a", {}}, {"a", milliseconds(900)}, {"a", milliseconds(900)}},
     1},
    {"AnotherKeyStandsApart", {{"a", {}}, {"b", milliseconds(10)}, {"a", milliseconds(10)}}, 3},
    {"StepsWithoutAKeyStandAlone", {{"", {}}, {"", milliseconds(10)}}, 2},
};

void PrintTo(const MergeCase& each, std::ostream* out) {
  *out << each.name;
}

class StepMergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(StepMergeTest, JoinsQuickStepsOfOneKey) {
  std::chrono::steady_clock::time_point now{};
  ConfigurationModel model(nullptr, [&now] { return now; });
  const TimerImage start = model.image();
  std::uint8_t value = 0;
  for (const Press& press : GetParam().presses) {
    now += press.after;
    TimerImage after = model.image();
    after.setByte(ImageOffset::towErrorTimeout, ++value);
    model.edit("Tow error timeout, S", after, {press.key});
  }
  EXPECT_EQ(model.history().count(), GetParam().steps);
  EXPECT_EQ(model.image().byte(ImageOffset::towErrorTimeout), value);
  for (int step = 0; step < GetParam().steps; ++step) {
    model.history().undo();
  }
  EXPECT_EQ(model.image(), start);
}

INSTANTIATE_TEST_SUITE_P(Presses, StepMergeTest, ::testing::ValuesIn(MergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
