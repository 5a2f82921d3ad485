// SPDX-License-Identifier: GPL-3.0-or-later
// How long the field table takes over a whole image: bringing every field
// into range, and listing every field in which two images differ. Both run
// within the frame (16 ms) in which the window shows the result, and take
// no more than a tenth of it: the goal is 1.6 ms. Each prints its time as a
// ratio to the goal.

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "config/image_difference.h"
#include "config/image_in_range.h"

namespace {

using namespace vantrel;

constexpr double GoalSeconds = 0.0016;

TimerImage Random(std::uint32_t seed) {
  std::mt19937 random(seed);
  TimerImage image;
  for (std::uint8_t& byte : image.bytes()) {
    byte = static_cast<std::uint8_t>(random());
  }
  return image;
}

template <class Work>
void Measure(benchmark::State& state, Work work) {
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    work();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ratio_to_goal"] = seconds / static_cast<double>(state.iterations()) / GoalSeconds;
}

void BringAWholeImageIntoRange(benchmark::State& state) {
  const TimerImage image = Random(45);
  Measure(state, [&] { benchmark::DoNotOptimize(ImageInRange(image, ",").changes().size()); });
}

void ListEveryFieldOfTwoImagesThatDiffer(benchmark::State& state) {
  const TimerImage first = Random(1);
  const TimerImage second = Random(2);
  Measure(state,
          [&] { benchmark::DoNotOptimize(ImageDifference(first, second, ",").fields().size()); });
}

}  // namespace

BENCHMARK(BringAWholeImageIntoRange)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListEveryFieldOfTwoImagesThatDiffer)->Unit(benchmark::kMicrosecond);
