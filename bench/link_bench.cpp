// SPDX-License-Identifier: GPL-3.0-or-later
// How long the exchanges with the timer take, each a whole cycle of open,
// talk and close, against the simulated timer. The goals: a live servo step
// well under the 100 ms of its reply time-out, a whole read within 1.10
// times the line time of its 385 bytes (0.40 s), a whole-image write within
// 1.01 times its 384 pauses of 10 ms (3.84 s).

#include <benchmark/benchmark.h>

#include <chrono>

#include "link/image_transfer.h"
#include "link/serial_port.h"
#include "link/timer_protocol.h"
#include "sim/simulated_timer.h"

namespace {

using namespace vantrel;

// The seconds of each whole cycle, the simulated timer's start left out.
template <typename Talk>
double RunExchanges(benchmark::State& state, const SimulatedTimerOptions& options, Talk&& talk) {
  SimulatedTimer timer(options);
  SerialPort port;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!port.open(timer.devicePath()).opened || !talk(port)) {
      state.SkipWithError("the exchange failed");
      break;
    }
    port.close();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return seconds;
}

void ServoPositions(benchmark::State& state) {
  RunExchanges(state, {}, [](SerialPort& port) {
    return StartCommand(port, TimerCommand::ServoPositions, ReplyTimeout::ServoPositions) &&
           WritePositionFrame(port, 10, 20, 30);
  });
}

// Paced, the floor is the line time of the echo and the 384 bytes at 9600
// baud; the ratio says how much the handshake and the quiet time after the
// block, which shows that the timer is in step, add to it.
void ReadWholeImage(benchmark::State& state) {
  TimerImage image;
  const double seconds = RunExchanges(
      state, {.paceAtLineRate = state.range(0) != 0},
      [&](SerialPort& port) { return ReadBlock(port, image, WholeImage) == TransferResult::Done; });
  const double floor = (WholeImage.length + 1) * 10.0 / SerialPort::BaudRate;
  if (state.range(0) != 0 && state.iterations() > 0) {
    state.counters["ratio_to_floor"] = seconds / static_cast<double>(state.iterations()) / floor;
  }
}

// The floor is the timer's own: a 10 ms pause for every byte it stores. The
// ratio says how much the handshake and late wake-ups add to it.
void WriteBlockOf(benchmark::State& state, ImageBlock block) {
  const TimerImage image;
  const double seconds = RunExchanges(state, {}, [&](SerialPort& port) {
    return WriteBlock(port, image, block) == TransferResult::Done;
  });
  const double floor = block.length * WriteBytePauseMilliseconds / 1000.0;
  state.counters["ratio_to_floor"] = seconds / static_cast<double>(state.iterations()) / floor;
}

BENCHMARK(ServoPositions)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadWholeImage)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("paced")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WriteBlockOf, LimitsBlock, LimitsBlock)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WriteBlockOf, WholeImage, WholeImage)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
