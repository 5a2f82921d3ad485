// SPDX-License-Identifier: GPL-3.0-or-later
// How long the configuration sheet of one file takes, from the file to the
// PDF document or HTML page on the disk, as "VantrelProg --sheet" makes it.
// The goal: 300 ms a file. Each prints its time as a ratio to the goal.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sstream>

#include "config/image_file.h"
#include "config/timer_image.h"
#include "ui/commands/file_path.h"
#include "ui/sheet/sheet_of_file.h"

namespace {

using namespace vantrel;

constexpr double GoalSeconds = 0.300;

void SheetOfOneFile(benchmark::State& state, const char* output) {
  QTemporaryDir dir;
  TimerImage image;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    image.setByte(i, static_cast<std::uint8_t>(i * 13 + 5));
  }
  const QString input = dir.filePath("glider.vtl");
  CreateImageFile(toFilePath(input));
  WriteImageFile(image, toFilePath(input));
  double seconds = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    std::ostringstream err;
    if (SheetOfFile::write(dir.filePath(output), input, err) != SheetOfFile::Written) {
      state.SkipWithError(err.str().c_str());
      break;
    }
    seconds += static_cast<double>(clock.nsecsElapsed()) / 1e9;
  }
  state.counters["ratio_to_goal"] = seconds / static_cast<double>(state.iterations()) / GoalSeconds;
}

void PdfSheet(benchmark::State& state) {
  SheetOfOneFile(state, "glider.pdf");
}

void HtmlSheet(benchmark::State& state) {
  SheetOfOneFile(state, "glider.html");
}

}  // namespace

BENCHMARK(PdfSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(HtmlSheet)->Unit(benchmark::kMillisecond);
