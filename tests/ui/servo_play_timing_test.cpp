// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include "config/step_script.h"
#include "ui/commands/servo_play.h"
#include "ui/model/configuration_model.h"
#include "ui/model/edit_session.h"
#include "ui/widgets/script_chart.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

// A chart's play on the servos with a clock of the test's own: which steps
// go, and when they are to leave.
class ServoPlayTimingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StepScript script;
    // Four steps of 100 ms, then one without delay.
    for (int step = 1; step <= 5; ++step) {
      script.setValue(step, StepColumn::Stabilizer, static_cast<std::uint8_t>(step));
      script.setValue(step, StepColumn::Delay, step <= 4 ? 5 : 0);
    }
    chart_.setScript(script);
    session_.setManualConfig(1);
    QObject::connect(
        &play_, &ServoPlay::positionsDue,
        [this](int stabilizer, int, int, std::chrono::steady_clock::time_point at) {
          sent_.emplace_back(
              stabilizer,
              std::chrono::duration_cast<std::chrono::milliseconds>(at - start_).count());
        });
    chart_.setMovesServos(true);
  }
  void at(std::chrono::milliseconds time) {
    now_ = start_ + time;
    chart_.player().refresh();
  }

  // A step, and in milliseconds from the ask when it is to leave.
  using Sent = std::pair<int, long long>;

  const std::chrono::steady_clock::time_point start_{};
  std::chrono::steady_clock::time_point now_{};
  ScriptChart chart_{nullptr, [this] { return now_; }};
  EditSession session_;
  ConfigurationModel model_;
  ServoPlay play_{chart_, session_, model_, nullptr};
  std::vector<Sent> sent_;
};

}  // namespace

// Each step is told ahead of its time, which is 20 ms later than the
// script's own since the play begins that long after it is asked. A step
// told late still goes while it can leave in the first half of its time;
// later than that it is left out and the play says so. The last step goes
// however late.
TEST_F(ServoPlayTimingTest, LateStepsGoWhileTheyStillCanAndAreLeftOutAfter) {
  chart_.player().play();
  EXPECT_EQ(sent_, (std::vector<Sent>{{1, 20}}));
  EXPECT_TRUE(chart_.player().notice().isEmpty());
  at(130ms);
  at(260ms);
  EXPECT_FALSE(chart_.player().notice().isEmpty());
  at(300ms);
  at(600ms);
  EXPECT_EQ(sent_, (std::vector<Sent>{{1, 20}, {2, 120}, {4, 320}, {5, 420}}));
  EXPECT_EQ(chart_.player().notice(), "some steps were too short to send");
}
