// How long the exchanges with the timer take, each a whole cycle of open,
// talk and close, against the simulated timer. The goals: a live servo step
// well under the 100 ms of its reply time-out, a whole read near the line
// time of its 385 bytes, a write near its 10 ms a byte.

#include <benchmark/benchmark.h>

#include "link/image_transfer.h"
#include "link/serial_port.h"
#include "link/timer_protocol.h"
#include "sim/simulated_timer.h"

namespace {

using namespace vantrel;

template <typename Talk>
void RunExchanges(benchmark::State& state, const SimulatedTimerOptions& options, Talk&& talk) {
  SimulatedTimer timer(options);
  SerialPort port;
  for (auto _ : state) {
    if (!port.open(timer.devicePath()).opened || !talk(port)) {
      state.SkipWithError("the exchange failed");
      break;
    }
    port.close();
  }
}

void ServoPositions(benchmark::State& state) {
  RunExchanges(state, {}, [](SerialPort& port) {
    return StartCommand(port, TimerCommand::ServoPositions, ReplyTimeout::ServoPositions) &&
           WritePositionFrame(port, 10, 20, 30);
  });
}

void ReadWholeImage(benchmark::State& state) {
  TimerImage image;
  RunExchanges(state, {.paceAtLineRate = state.range(0) != 0}, [&](SerialPort& port) {
    return ReadBlock(port, image, WholeImage) == TransferResult::Done;
  });
}

void WriteBlockOf(benchmark::State& state, ImageBlock block) {
  const TimerImage image;
  RunExchanges(state, {}, [&](SerialPort& port) {
    return WriteBlock(port, image, block) == TransferResult::Done;
  });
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
    ->Iterations(2);

}  // namespace
