// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <chrono>

#include "config/step_script.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/script_player.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

// Delays 0.50 s, none, 1.00 s and 0.10 s, then a step without delay that
// still moves the wing; the "whole" column shows 0.50, 0.50, 1.50 and 1.60.
StepScript script() {
  StepScript steps;
  const int rows[][4] = {
      {10, 20, 30, 25}, {0, 40, 0, 0}, {50, 60, 70, 50}, {1, 2, 3, 5}, {0, 90, 0, 0}};
  for (int step = 1; step <= 5; ++step) {
    for (const StepColumn column :
         {StepColumn::Stabilizer, StepColumn::Wing, StepColumn::Rudder, StepColumn::Delay}) {
      steps.setValue(step, column,
                     static_cast<std::uint8_t>(rows[step - 1][static_cast<int>(column)]));
    }
  }
  return steps;
}

// The chart on a clock of the test's own, which moves only when told.
class ScriptPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chart_.resize(600, 300);
    chart_.setScript(script());
    chart_.show();
    QObject::connect(&chart_.player(), &ScriptPlayer::stepReached,
                     [this](int step, bool passedOver) {
                       reached_.push_back(step);
                       passedOver_.push_back(passedOver);
                     });
  }
  // The clock moves on by `by` and the player looks at it, as its timers
  // have it do.
  void wait(std::chrono::milliseconds by) {
    now_ += by;
    chart_.player().refresh();
  }
  ScriptPlayer& player() { return chart_.player(); }

  std::chrono::steady_clock::time_point now_{};
  ScriptChart chart_{nullptr, [this] { return now_; }};
  std::vector<int> reached_;
  std::vector<bool> passedOver_;
};

}  // namespace

// The time played lands on each running time as the "whole" column has it;
// a step without delay is passed at the start of the one after it, and the
// step after the last delay is reached when the time runs out.
TEST_F(ScriptPlayTest, TheTimeAndTheStepFollowTheWholeColumn) {
  struct Case {
    std::chrono::milliseconds at;
    std::int64_t time;
    int step;
  };
  const Case cases[] = {{0ms, 0, 1},          {499ms, 499000, 1},   {500ms, 500000, 3},
                        {1499ms, 1499000, 3}, {1500ms, 1500000, 4}, {1600ms, 1600000, 5},
                        {2000ms, 1600000, 5}};
  player().play();
  std::chrono::milliseconds played = 0ms;
  for (const Case& c : cases) {
    wait(c.at - played);
    played = c.at;
    EXPECT_EQ(player().time(), c.time) << c.at.count();
    EXPECT_EQ(player().step(), c.step) << c.at.count();
    EXPECT_EQ(chart_.selectedStep(), c.step) << c.at.count();
  }
  EXPECT_EQ(reached_, (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(passedOver_, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(player().state(), ScriptPlayer::State::Paused);
}

TEST_F(ScriptPlayTest, SlowerSpeedsStretchTheScript) {
  struct Case {
    int slowdown;
    std::chrono::milliseconds toStepThree;
  };
  for (const Case c : {Case{1, 500ms}, Case{2, 1000ms}, Case{4, 2000ms}}) {
    player().stop();
    player().setSlowdown(c.slowdown);
    player().play();
    wait(c.toStepThree - 1ms);
    EXPECT_EQ(player().step(), 1) << c.slowdown;
    wait(1ms);
    EXPECT_EQ(player().step(), 3) << c.slowdown;
  }
}

// Space plays and pauses, Home goes back to the start, Escape stops; once
// stopped, Escape is the window's again.
TEST_F(ScriptPlayTest, SpaceEscapeAndHomeWithTheChartFocused) {
  QTest::keyClick(&chart_, Qt::Key_Space);
  EXPECT_EQ(player().state(), ScriptPlayer::State::Playing);
  wait(700ms);
  QTest::keyClick(&chart_, Qt::Key_Space);
  EXPECT_EQ(player().state(), ScriptPlayer::State::Paused);
  wait(300ms);
  EXPECT_EQ(player().time(), 700000);
  QTest::keyClick(&chart_, Qt::Key_Space);
  wait(100ms);
  EXPECT_EQ(player().time(), 800000);
  QTest::keyClick(&chart_, Qt::Key_Home);
  EXPECT_EQ(player().time(), 0);
  EXPECT_EQ(player().step(), 1);
  wait(100ms);
  EXPECT_EQ(player().time(), 100000);
  QTest::keyClick(&chart_, Qt::Key_Escape);
  EXPECT_EQ(player().state(), ScriptPlayer::State::Stopped);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&chart_, &escape);
  EXPECT_FALSE(escape.isAccepted());
}

TEST_F(ScriptPlayTest, AChangedScriptStopsThePlay) {
  player().play();
  wait(100ms);
  StepScript changed = script();
  changed.setValue(1, StepColumn::Wing, 21);
  chart_.setScript(changed);
  EXPECT_EQ(player().state(), ScriptPlayer::State::Stopped);
}

// With a lead, each step is told that long before its time, and the play
// begins that long after it is asked, so that the first step is told ahead
// as well.
TEST_F(ScriptPlayTest, ALeadTellsEachStepAheadOfItsTime) {
  const auto start = now_;
  player().setLead(20ms);
  player().play();
  EXPECT_EQ(player().step(), 1);
  EXPECT_EQ(player().plannedAt(1), start + 20ms);
  EXPECT_EQ(player().time(), 0);
  wait(499ms);
  EXPECT_EQ(player().step(), 1);
  wait(1ms);
  EXPECT_EQ(player().step(), 3);
  EXPECT_EQ(player().plannedAt(3), start + 520ms);
  EXPECT_EQ(player().time(), 480000);
}
