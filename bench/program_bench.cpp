// SPDX-License-Identifier: GPL-3.0-or-later
// How long "vantrelprog-cli program" takes for a change of a field or two,
// against the simulated timer sending at 9600 baud: the read for the backup,
// the few changed bytes, and the read back. The floor is the line time of
// the two reads of 385 bytes each; the goal is at most 1.2 s in all.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "cli/command_line_tool.h"
#include "config/image_file.h"
#include "sim/simulated_timer.h"

namespace {

using namespace vantrel;
namespace fs = std::filesystem;

constexpr double ByteSecondsAtLineRate = 10.0 / 9600;
constexpr double TwoReadsFloorSeconds = 2 * (TimerImage::Size + 1) * ByteSecondsAtLineRate;
constexpr double GoalSeconds = 1.2;

void ProgramChangedFields(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() /
                       ("vantrel-program-bench-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
  TimerImage stored;
  stored.applyLimitDefaults();
  TimerImage wanted = stored;
  wanted.dataSet(2).setServoValue(DataSetOffset::towPosition, Servo::Wing, 40);
  if (state.range(0) == 2) {
    wanted.dataSet(4).setDethermalizeDelay(1, 300);
  }
  const fs::path file = dir / "wanted.vtl";
  CreateImageFile(file);
  WriteImageFile(wanted, file);

  SimulatedTimer timer({.paceAtLineRate = true});
  double seconds = 0;
  for (auto _ : state) {
    timer.setEeprom(stored);
    std::ostringstream out;
    std::ostringstream err;
    const auto start = std::chrono::steady_clock::now();
    if (CommandLineTool(out, err, false).run({"program", timer.devicePath(), file.string()}) != 0) {
      state.SkipWithError(err.str().c_str());
      break;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double average = seconds / static_cast<double>(state.iterations());
  state.counters["ratio_to_two_reads"] = average / TwoReadsFloorSeconds;
  state.counters["ratio_to_goal"] = average / GoalSeconds;
  ::unsetenv("XDG_DATA_HOME");
  fs::remove_all(dir);
}

BENCHMARK(ProgramChangedFields)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("fields")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
