// SPDX-License-Identifier: GPL-3.0-or-later
// How long the main window takes to come up with its four pages and their
// script charts, and how long a key typed into a step cell takes to reach
// the chart's picture. The goals: the window up within 300 ms, and a cell
// edit drawn within one frame of a 60 Hz screen (16.7 ms). Each prints its
// time as a ratio to its goal.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include "config/memory_settings_store.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/main_window.h"

namespace {

using namespace vantrel;

constexpr double StartGoalSeconds = 0.300;
constexpr double FrameSeconds = 1.0 / 60.0;

// Built and shown until its first picture is on the screen.
void WindowStart(benchmark::State& state) {
  double seconds = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    MemorySettingsStore settings;
    MainWindow window(settings);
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
  MainWindow window(settings);
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    state.SkipWithError("the window did not come up");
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

BENCHMARK(WindowStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(CellEditRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
