// SPDX-License-Identifier: GPL-3.0-or-later
// How long keeping one backup takes in a full store, save after save: the
// time of a save, and the size its record of the order grows to, must stay
// flat however many saves came before. The goal: 50 ms a save, each of its
// four flushes to the disk included. Each prints its time as a ratio to the
// goal.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "config/backup_store.h"

namespace {

using namespace vantrel;
namespace fs = std::filesystem;

constexpr double GoalSeconds = 0.050;

TimerImage Numbered(std::uint64_t number) {
  TimerImage image;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    image.setByte(i, static_cast<std::uint8_t>(number >> (8 * (i % 8))));
  }
  return image;
}

void SaveIntoAFullStore(benchmark::State& state) {
  const fs::path folder =
      fs::temp_directory_path() / ("vantrel-store-bench-" + std::to_string(std::random_device{}()));
  const BackupStore store(folder);
  auto at = std::chrono::system_clock::from_time_t(1796000000);
  std::uint64_t number = 0;
  for (; number < BackupStore::Kept; ++number) {
    VersionStore::Kept kept;
    store.save(Numbered(number), "glider.vtl", at += std::chrono::seconds(1), kept);
  }
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    VersionStore::Kept kept;
    const FileOutcome outcome =
        store.save(Numbered(number++), "glider.vtl", at += std::chrono::seconds(1), kept);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!outcome.done()) {
      state.SkipWithError(outcome.reason.english().c_str());
      break;
    }
  }
  state.counters["ratio_to_goal"] = seconds / static_cast<double>(state.iterations()) / GoalSeconds;
  state.counters["record_bytes"] =
      static_cast<double>(fs::file_size(folder / BackupStore::OrderFileName));
  fs::remove_all(folder);
}

}  // namespace

BENCHMARK(SaveIntoAFullStore)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(SaveIntoAFullStore)->Unit(benchmark::kMillisecond)->Iterations(10000);
