// SPDX-License-Identifier: GPL-3.0-or-later
// How long the main window takes to come up with its four pages and their
// script charts, how long a key typed into a step cell takes to reach the
// chart's picture, how long a finished edit takes to reach the
// configuration, its control and the title, and how long undoing a step
// that replaced the whole configuration (a Read out!) takes to show, and
// how long a configuration with every field out of range takes to be
// brought into range, named and shown. The goals: the window up within
// 100 ms, a cell edit, a finished edit and the bringing into range drawn
// within one frame of a 60 Hz screen (16.7 ms), the undo within 50 ms. Each
// prints its time as a ratio to its goal.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include "bench/bring_up.h"
#include "config/memory_settings_store.h"
#include "ui/commands/command_set.h"
#include "ui/commands/range_bringing.h"
#include "ui/services/message_box_service.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/main_window.h"

namespace {

using namespace vantrel;

constexpr double StartGoalSeconds = 0.100;
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr double UndoGoalSeconds = 0.050;

// Built and shown until its first picture is on the screen.
void WindowStart(benchmark::State& state) {
  double seconds = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    MemorySettingsStore settings;
    CommandSet commands(settings);
    MainWindow window(commands);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
      state.SkipWithError("the window did not come up");
      break;
    }
    QApplication::processEvents();
    seconds += static_cast<double>(clock.nsecsElapsed()) / 1e9;
  }
  state.counters["ratio_to_goal"] =
      seconds / static_cast<double>(state.iterations()) / StartGoalSeconds;
}

// One key into an open cell editor, from the key to the chart painted anew.
void CellEditRedraw(benchmark::State& state) {
  MemorySettingsStore settings;
  CommandSet commands(settings);
  MainWindow window(commands);
  if (!bringUp(window, state)) {
    return;
  }
  auto* grid = window.page(1)->findChild<StepGrid*>();
  auto* chart = window.page(1)->findChild<ScriptChart*>();
  grid->setCurrentCell(0, 0);
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!editor) {
    state.SkipWithError("no cell editor opened");
    return;
  }
  double seconds = 0;
  int value = 0;
  for (auto _ : state) {
    value = (value + 1) % 200;
    QElapsedTimer clock;
    clock.start();
    editor->selectAll();
    QTest::keyClicks(editor, QString::number(value + 10));
    const bool drawn = QTest::qWaitFor(
        [&] { return chart->script().value(1, StepColumn::Stabilizer) == value + 10; }, 1000);
    chart->repaint();
    if (!drawn) {
      state.SkipWithError("the chart did not follow the cell");
      break;
    }
    seconds += static_cast<double>(clock.nsecsElapsed()) / 1e9;
  }
  state.counters["ratio_to_frame"] =
      seconds / static_cast<double>(state.iterations()) / FrameSeconds;
}

// An up-down edit left with Enter, until the window is drawn again with the
// step made, the mark in the title.
void FinishedEditShown(benchmark::State& state) {
  MemorySettingsStore settings;
  CommandSet commands(settings);
  MainWindow window(commands);
  if (!bringUp(window, state)) {
    return;
  }
  auto* timeout = window.findChild<SpinEdit*>();
  timeout->edit()->setFocus();
  double seconds = 0;
  int value = 0;
  for (auto _ : state) {
    value = value % 250 + 1;
    QElapsedTimer clock;
    clock.start();
    timeout->edit()->selectAll();
    QTest::keyClicks(timeout->edit(), QString::number(value));
    QTest::keyClick(timeout->edit(), Qt::Key_Return);
    window.repaint();
    if (commands.model().history().count() == 0 || !window.isWindowModified()) {
      state.SkipWithError("the edit made no step");
      break;
    }
    seconds += static_cast<double>(clock.nsecsElapsed()) / 1e9;
  }
  state.counters["ratio_to_frame"] =
      seconds / static_cast<double>(state.iterations()) / FrameSeconds;
}

// Undoing a step that changed every byte, as a Read out! of another
// configuration does, until every page and the shared settings show it.
void UndoWholeConfiguration(benchmark::State& state) {
  MemorySettingsStore settings;
  CommandSet commands(settings);
  MainWindow window(commands);
  if (!bringUp(window, state)) {
    return;
  }
  TimerImage read;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    read.setByte(i, static_cast<std::uint8_t>(i * 7 + 1));
  }
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    commands.model().takeFromTimer(read, QDateTime::currentDateTime());
    state.ResumeTiming();
    QElapsedTimer clock;
    clock.start();
    commands.model().history().undo();
    window.repaint();
    seconds += static_cast<double>(clock.nsecsElapsed()) / 1e9;
  }
  state.counters["ratio_to_goal"] =
      seconds / static_cast<double>(state.iterations()) / UndoGoalSeconds;
}

// A configuration whose every field the window cannot show, from the wish
// to bring it into range until every page and the shared settings show it
// brought, the notice answered at once.
void BringIntoRangeShown(benchmark::State& state) {
  MemorySettingsStore settings;
  CommandSet commands(settings);
  MainWindow window(commands);
  if (!bringUp(window, state)) {
    return;
  }
  MessageBoxService::setHandler([](QWidget*, const MessageRequest&) { return MessageAnswer::Ok; });
  TimerImage outOfRange;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    outOfRange.setByte(i, 0xFF);
  }
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    commands.model().load(outOfRange, {});
    window.repaint();
    state.ResumeTiming();
    QElapsedTimer clock;
    clock.start();
    bringIntoRange(commands.model(), &window);
    window.repaint();
    seconds += static_cast<double>(clock.nsecsElapsed()) / 1e9;
  }
  MessageBoxService::setHandler({});
  if (commands.model().history().count() == 0) {
    state.SkipWithError("nothing was brought into range");
  }
  state.counters["ratio_to_frame"] =
      seconds / static_cast<double>(state.iterations()) / FrameSeconds;
}

BENCHMARK(WindowStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(CellEditRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FinishedEditShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UndoWholeConfiguration)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BringIntoRangeShown)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
