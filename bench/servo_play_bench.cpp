// SPDX-License-Identifier: GPL-3.0-or-later
// A script played on the servos from the window, against the simulated
// timer paced at 9600 baud: how late each step's positions leave against
// the step's planned time, the median and the largest, for sixteen steps of
// 100 ms and sixteen of 20 ms (of which some are too short to send, and
// counted as dropped). The goals: a median within 3 ms and none
// later than 10 ms. Also, while the chart plays, how long a key typed into
// a field takes to show, with the goal of one frame of a 60 Hz screen.
// Each prints its times as ratios to their goals.

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "bench/bring_up.h"
#include "config/memory_settings_store.h"
#include "config/stored_settings.h"
#include "sim/simulated_timer.h"
#include "ui/commands/command_set.h"
#include "ui/services/message_box_service.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/main_window.h"

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

constexpr double MedianGoalMilliseconds = 3.0;
constexpr double LargestGoalMilliseconds = 10.0;
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr int Steps = StepScript::StepCount;

TimerImage scripted(TimerImage image, int ticks) {
  DataSetRecord record = image.dataSet(1);
  for (int step = 1; step <= Steps; ++step) {
    const auto value = static_cast<std::uint8_t>(step * 15);
    record.setStepValue(step, StepColumn::Stabilizer, value);
    record.setStepValue(step, StepColumn::Wing, static_cast<std::uint8_t>(255 - value));
    record.setStepValue(step, StepColumn::Rudder, value);
    record.setStepValue(step, StepColumn::Delay, static_cast<std::uint8_t>(ticks));
  }
  return image;
}

struct Sent {
  int step = 0;
  Clock::time_point at;
};

// Each step's positions that reached the timer from exchange `from` on,
// and when their command byte came in; the stabilizer's position names the
// step.
std::vector<Sent> sentSteps(const SimulatedTimer& timer, std::size_t from) {
  std::vector<Sent> sent;
  const std::vector<ReceivedByte> bytes = timer.receivedBytes();
  const std::vector<SimulatedExchange> exchanges = timer.exchanges();
  std::size_t at = 0;
  for (std::size_t i = 0; i < exchanges.size(); ++i) {
    const auto positions = exchanges[i].positions();
    if (i >= from && positions) {
      sent.push_back({(*positions)[0] / 15, bytes[at].at});
    }
    at += exchanges[i].received.size();
  }
  return sent;
}

// The window on the paced timer with Manual Config on and the chart's
// servo switch ticked, its first data set holding the script.
struct PlayingWindow {
  explicit PlayingWindow(int ticks) {
    StoredSettings(settings).setPort(timer.devicePath());
    window.show();
    commands.model().load(scripted(commands.model().image(), ticks), commands.model().heldFile());
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
      if (box->accessibleName() == "Manual Config") {
        box->click();
      }
    }
    chart.setMovesServos(true);
  }
  bool ready() { return commands.session().manualConfig() != 0; }

  SimulatedTimer timer{{.paceAtLineRate = true}};
  MemorySettingsStore settings;
  CommandSet commands{settings};
  MainWindow window{commands};
  ScriptChart& chart = *window.page(1)->chart();
};

void ServoPlayLateness(benchmark::State& state) {
  MessageBoxService::setHandler([](QWidget*, const MessageRequest&) { return MessageAnswer::Ok; });
  const int ticks = static_cast<int>(state.range(0));
  PlayingWindow playing(ticks);
  if (!playing.ready()) {
    state.SkipWithError("Manual Config did not come on");
    return;
  }
  ScriptPlayer& player = playing.chart.player();
  std::vector<double> lateness;
  std::size_t dropped = 0;
  for (auto _ : state) {
    const std::size_t before = playing.timer.exchanges().size();
    player.play();
    if (!QTest::qWaitFor([&] { return player.state() == ScriptPlayer::State::Paused; }, 10000) ||
        !playing.timer.waitUntilIdle(std::chrono::seconds(2))) {
      state.SkipWithError("the play did not end");
      break;
    }
    const std::vector<Sent> sent = sentSteps(playing.timer, before);
    dropped += static_cast<std::size_t>(Steps) - sent.size();
    for (const Sent& step : sent) {
      lateness.push_back(
          std::chrono::duration<double, std::milli>(step.at - player.plannedAt(step.step)).count());
    }
    player.stop();
  }
  MessageBoxService::setHandler({});
  if (lateness.empty()) {
    state.SkipWithError("no step was sent");
    return;
  }
  std::sort(lateness.begin(), lateness.end());
  const double median = lateness[lateness.size() / 2];
  state.counters["median_ms"] = median;
  state.counters["largest_ms"] = lateness.back();
  state.counters["median_ratio_to_goal"] = median / MedianGoalMilliseconds;
  state.counters["largest_ratio_to_goal"] = lateness.back() / LargestGoalMilliseconds;
  state.counters["dropped_steps"] = static_cast<double>(dropped);
}

// A key into the tow delay edit while the chart plays and redraws, from the
// key to the edit painted anew.
void TypingWhilePlaying(benchmark::State& state) {
  MemorySettingsStore settings;
  CommandSet commands(settings);
  MainWindow window(commands);
  if (!bringUp(window, state)) {
    return;
  }
  commands.model().load(scripted(commands.model().image(), 250), commands.model().heldFile());
  ScriptPlayer& player = window.page(1)->chart()->player();
  player.play();
  auto* edit = window.page(1)->findChild<SpinEdit*>()->edit();
  edit->setFocus();
  double seconds = 0;
  int key = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(edit, key++ % 2 == 0 ? Qt::Key_1 : Qt::Key_Backspace);
    edit->repaint();
    seconds += static_cast<double>(clock.nsecsElapsed()) / 1e9;
    // The play's own frames run in between, as they do while a user types.
    QTest::qWait(5);
  }
  player.stop();
  state.counters["ratio_to_goal"] =
      seconds / static_cast<double>(state.iterations()) / FrameSeconds;
}

}  // namespace

BENCHMARK(ServoPlayLateness)
    ->Arg(5)
    ->Arg(1)
    ->ArgName("step_ticks")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(TypingWhilePlaying)->Unit(benchmark::kMicrosecond)->Iterations(200);
