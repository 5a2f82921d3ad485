// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the timer: "Check connection" against the simulated timer at the
// line rate of 9600 baud, with a goal of one second, and a refresh of the
// window's port list, which runs about once a second while the window is
// active, with a goal of 5 ms. Each prints its time as a ratio to its goal.

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <chrono>

#include "link/connection_check.h"
#include "sim/simulated_timer.h"
#include "ui/widgets/port_list.h"

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

constexpr double CheckGoalSeconds = 1.0;
constexpr double RefreshGoalSeconds = 0.005;

void Ratio(benchmark::State& state, double seconds, double goal) {
  if (state.iterations() > 0) {
    state.counters["ratio_to_goal"] = seconds / static_cast<double>(state.iterations()) / goal;
  }
}

// From the open to the close, as the window and the tool run it.
void CheckConnectionPaced(benchmark::State& state) {
  SimulatedTimer timer({.paceAtLineRate = true});
  SerialPort port;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    if (!port.open(timer.devicePath()).opened || !CheckConnection(port).answered) {
      state.SkipWithError("the timer did not answer");
      break;
    }
    port.close();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  Ratio(state, seconds, CheckGoalSeconds);
}

// This machine's ports, looked up as the poll does. With range 1 the port in
// use changes each time, so the entries are built anew.
void PortListRefresh(benchmark::State& state) {
  PortList list(nullptr);
  const bool rebuild = state.range(0) != 0;
  double seconds = 0;
  int round = 0;
  for (auto _ : state) {
    if (rebuild) {
      list.lineEdit()->setText(QString("ttyVantrelBench%1").arg(++round % 2));
    }
    const auto start = Clock::now();
    list.refresh();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  Ratio(state, seconds, RefreshGoalSeconds);
}

}  // namespace

BENCHMARK(CheckConnectionPaced)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(PortListRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
