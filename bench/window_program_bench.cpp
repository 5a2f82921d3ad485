// SPDX-License-Identifier: GPL-3.0-or-later
// How long Program! of the main window takes, from the command to the
// completion box, against the simulated timer sending at 9600 baud: the read
// for the backup, the changed bytes, and the read back. For a field or two
// the goal is at most 1.2 s (the floor is the line time of the two reads of
// 385 bytes each); for a change of every byte it is within 1.02 times the
// 384 pauses of 10 ms, plus the two reads.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QTemporaryDir>
#include <chrono>
#include <optional>

#include "config/memory_settings_store.h"
#include "config/stored_settings.h"
#include "sim/simulated_timer.h"
#include "ui/commands/command_set.h"
#include "ui/services/message_box_service.h"
#include "ui/windows/main_window.h"

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

constexpr double ByteSecondsAtLineRate = 10.0 / 9600;
constexpr double TwoReadsFloorSeconds = 2 * (TimerImage::Size + 1) * ByteSecondsAtLineRate;
constexpr double FewFieldsGoalSeconds = 1.2;
constexpr double FullChangeGoalSeconds = 1.02 * 3.84 + TwoReadsFloorSeconds;

constexpr std::size_t TowPositionWing2 = 98 + DataSetOffset::towPosition + 1;

QAction* programCommand(const MainWindow& window) {
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->text() == "Program!") {
      return action;
    }
  }
  return nullptr;
}

// `changeOf` gives what the timer holds before each Program!, from what the
// window shows.
template <typename Change>
void ProgramFromTheWindow(benchmark::State& state, double goalSeconds, Change&& changeOf) {
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  SimulatedTimer timer({.paceAtLineRate = true});
  MemorySettingsStore settings;
  StoredSettings(settings).setPort(timer.devicePath());
  CommandSet commands(settings);
  MainWindow window(commands);
  window.show();
  const TimerImage wanted = commands.model().image();
  std::optional<Clock::time_point> completed;
  MessageBoxService::setHandler([&](QWidget*, const MessageRequest& request) {
    if (request.text == "Programming compleeted") {
      completed = Clock::now();
    }
    return MessageAnswer::Ok;
  });
  QAction* program = programCommand(window);
  double seconds = 0;
  for (auto _ : state) {
    timer.setEeprom(changeOf(wanted));
    completed.reset();
    const Clock::time_point start = Clock::now();
    program->trigger();
    if (!completed || !timer.waitUntilIdle(std::chrono::seconds(2))) {
      state.SkipWithError("Program! did not complete");
      break;
    }
    const double taken = std::chrono::duration<double>(*completed - start).count();
    state.SetIterationTime(taken);
    seconds += taken;
  }
  MessageBoxService::setHandler({});
  const double average = seconds / static_cast<double>(state.iterations());
  state.counters["ratio_to_two_reads"] = average / TwoReadsFloorSeconds;
  state.counters["ratio_to_goal"] = average / goalSeconds;
  qunsetenv("XDG_DATA_HOME");
}

void ProgramChangedFields(benchmark::State& state) {
  ProgramFromTheWindow(state, FewFieldsGoalSeconds, [&state](const TimerImage& wanted) {
    TimerImage stored = wanted;
    stored.setByte(TowPositionWing2, 215);
    if (state.range(0) == 2) {
      stored.dataSet(4).setDethermalizeDelay(1, 120);
    }
    return stored;
  });
}

void ProgramEveryByteChanged(benchmark::State& state) {
  ProgramFromTheWindow(state, FullChangeGoalSeconds, [](const TimerImage& wanted) {
    TimerImage stored;
    for (std::size_t i = 0; i < TimerImage::Size; ++i) {
      stored.setByte(i, static_cast<std::uint8_t>(~wanted.byte(i)));
    }
    return stored;
  });
}

BENCHMARK(ProgramChangedFields)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("fields")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(ProgramEveryByteChanged)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

}  // namespace
