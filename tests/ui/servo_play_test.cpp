// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "context_menu_picker.h"
#include "step_grid_driver.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"
#include "window_with_timer.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

using Positions = std::array<std::uint8_t, 3>;
using Clock = std::chrono::steady_clock;

const QString PlayItem = "&Play\tSpace";
const QString StopItem = "S&top\tEsc";
const QString ServoSwitch = "Move the servos \u2014 model on the bench, hands clear";

// Steps of `ticks` (20 ms each) with their own positions, the last one
// without delay, after the script's time.
TimerImage scripted(const TimerImage& base, const std::vector<int>& ticks) {
  TimerImage image = base;
  DataSetRecord record = image.dataSet(1);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const int step = static_cast<int>(i) + 1;
    record.setStepValue(step, StepColumn::Stabilizer, static_cast<std::uint8_t>(10 * step));
    record.setStepValue(step, StepColumn::Wing, static_cast<std::uint8_t>(10 * step + 1));
    record.setStepValue(step, StepColumn::Rudder, static_cast<std::uint8_t>(10 * step + 2));
    record.setStepValue(step, StepColumn::Delay, static_cast<std::uint8_t>(ticks[i]));
  }
  return image;
}

Positions stepPositions(int step) {
  return {static_cast<std::uint8_t>(10 * step), static_cast<std::uint8_t>(10 * step + 1),
          static_cast<std::uint8_t>(10 * step + 2)};
}

// The main window on the simulated timer, a script on its first data set
// and Manual Config on.
class ServoPlayTest : public WindowWithTimer {
 protected:
  void SetUp() override {
    WindowWithTimer::SetUp();
    useScript({25, 10, 10, 0});
    switchManualConfigOn();
  }
  void useScript(const std::vector<int>& ticks) {
    loadImage(*commands_, scripted(imageOf(*commands_), ticks));
  }
  ScriptChart& chart() { return *window_->page(1)->chart(); }
  ScriptPlayer& player() { return chart().player(); }
  void pick(const QString& item) { pickFromContextMenu(chart(), item); }
  bool playedToTheEnd() {
    return QTest::qWaitFor([this] { return player().state() == ScriptPlayer::State::Paused; },
                           5000);
  }
  // Unticking Manual Config sends "Z": everything the play sent is on the
  // line before it.
  void endWithManualConfigOff() {
    if (commands_->session().manualConfig() == 0) {
      switchManualConfigOn();
    }
    const int before = timer_.manualConfigOffCount();
    QTest::mouseClick(control<QCheckBox>("Manual Config"), Qt::LeftButton);
    ASSERT_TRUE(timer_.waitFor([&] { return timer_.manualConfigOffCount() > before; }, 5s));
  }
  // The command of every exchange from `from` on.
  std::string commands(std::size_t from = 0) const {
    return timer_.commands().substr(std::min(from, timer_.commands().size()));
  }
  // When each exchange's command byte came in.
  std::vector<Clock::time_point> commandTimes() const {
    std::vector<Clock::time_point> times;
    const std::vector<ReceivedByte> bytes = timer_.receivedBytes();
    std::size_t at = 0;
    for (const SimulatedExchange& exchange : timer_.exchanges()) {
      times.push_back(bytes[at].at);
      at += exchange.received.size();
    }
    return times;
  }
};

}  // namespace

TEST_F(ServoPlayTest, WithTheSwitchOffWhenTheWindowOpensAPlaySendsNothing) {
  EXPECT_FALSE(chart().movesServos());
  pick(PlayItem);
  ASSERT_TRUE(playedToTheEnd());
  endWithManualConfigOff();
  EXPECT_EQ(commands(), "Z");
}

// Each step leaves in its turn, none before its start time (0, 0.5, 0.7
// and 0.9 s from the start of the play).
TEST_F(ServoPlayTest, WithTheSwitchOnEachStepsPositionsGoOutInOrderAtItsTime) {
  pick(ServoSwitch);
  ASSERT_TRUE(chart().movesServos());
  pick(PlayItem);
  ASSERT_TRUE(playedToTheEnd());
  endWithManualConfigOff();
  EXPECT_EQ(commands(), "ooooZ");
  EXPECT_EQ(sent(), (std::vector<Positions>{stepPositions(1), stepPositions(2), stepPositions(3),
                                            stepPositions(4)}));
  const std::vector<Clock::time_point> times = commandTimes();
  ASSERT_EQ(times.size(), 5u);
  // How late a step leaves is the benchmark's to measure; that none leaves
  // before its time is the player's rule, whatever the machine's load.
  for (int step = 0; step < 4; ++step) {
    EXPECT_GE(times[static_cast<std::size_t>(step)], player().plannedAt(step))
        << "step " << step + 1;
  }
  EXPECT_TRUE(player().notice().isEmpty());
}

// Each of these ends a play on the servos as soon as it happens; what was
// sent before stays, nothing follows.
TEST_F(ServoPlayTest, StopAnEditManualConfigOffAnotherSendAndASilentTimerEachEndThePlay) {
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* commands;
    std::size_t boxes;
  };
  const Case cases[] = {
      {"Stop", [this] { pick(StopItem); }, "oZ", 0},
      {"Escape",
       [this] {
         chart().setFocus();
         QTest::keyClick(&chart(), Qt::Key_Escape);
       },
       "oZ", 0},
      {"an edit",
       [this] {
         StepGridDriver cells(*window_->page(1)->findChild<StepGrid*>());
         QTest::keyClicks(cells.open("Step 2", "Delay"), "1");
       },
       "oZ", 0},
      {"Manual Config off",
       [this] { QTest::mouseClick(control<QCheckBox>("Manual Config"), Qt::LeftButton); }, "oZZ",
       0},
      {"another send, the user's own",
       [this] {
         QTest::mouseClick(findByName<SpinEdit>(window_->page(1), "Tow position, Wing")->edit(),
                           Qt::LeftButton);
       },
       "ooZ", 0},
      {"a silent timer", [this] { timer_.setFaults({.noEcho = true}); }, "ooZ", 1},
  };
  pick(ServoSwitch);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = timer_.exchanges().size();
    const std::size_t boxes = messages_.shown.size();
    pick(PlayItem);
    ASSERT_TRUE(timer_.waitFor([&] { return timer_.exchanges().size() > before; }, 5s));
    c.act();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return player().state() == ScriptPlayer::State::Stopped; }, 5000));
    timer_.setFaults({});
    endWithManualConfigOff();
    EXPECT_EQ(commands(before), c.commands);
    EXPECT_EQ(messages_.shown.size() - boxes, c.boxes);
    if (c.boxes > 0) {
      EXPECT_EQ(messages_.shown.back().text, "Connection Error");
    }
    switchManualConfigOn();
    commands_->model().finishPendingEdits();
    useScript({25, 10, 10, 0});
  }
}

// A timer slower to answer than a step lasts: the play leaves out the
// steps it has no time for, says so, and ends on the last step.
TEST_F(ServoPlayTest, StepsTooShortToSendAreLeftOutAndTold) {
  useScript({1, 1, 1, 1, 1, 0});
  timer_.setFaults({.echoDelay = 30ms});
  pick(ServoSwitch);
  pick(PlayItem);
  ASSERT_TRUE(playedToTheEnd());
  timer_.setFaults({});
  endWithManualConfigOff();
  const std::vector<Positions> frames = sent();
  ASSERT_FALSE(frames.empty());
  EXPECT_LT(frames.size(), 6u);
  EXPECT_EQ(frames.front(), stepPositions(1));
  EXPECT_EQ(frames.back(), stepPositions(6));
  EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
  EXPECT_EQ(player().notice(), "some steps were too short to send");
}

// The question about unsaved changes comes with the play already ended, and
// the window closing ends Manual Config with nothing of the play after it.
TEST_F(ServoPlayTest, ClosingTheWindowEndsThePlayBeforeItAsks) {
  TimerImage changed = imageOf(*commands_);
  changed.dataSet(2).setDethermalizeDelay(1, 30);
  commands_->model().edit("a change", changed);
  pick(ServoSwitch);
  pick(PlayItem);
  ASSERT_TRUE(timer_.waitFor([&] { return !timer_.exchanges().empty(); }, 5s));
  std::vector<ScriptPlayer::State> whileAsked;
  messages_.whileShown = [&](const MessageRecorder::Shown&) {
    whileAsked.push_back(player().state());
  };
  messages_.answers = {MessageAnswer::No};
  window_->close();
  ASSERT_TRUE(timer_.waitFor([&] { return timer_.manualConfigOffCount() == 1; }, 5s));
  EXPECT_EQ(whileAsked, std::vector<ScriptPlayer::State>{ScriptPlayer::State::Stopped});
  EXPECT_EQ(commands(), "oZ");
}
