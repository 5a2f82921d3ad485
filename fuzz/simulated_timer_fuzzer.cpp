// SPDX-License-Identifier: GPL-3.0-or-later
// The timer's side of the line against whatever the program's side may send:
// commands, frames and data in any order, cut off anywhere.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "fuzz/byte_stream_line.h"
#include "sim/simulated_timer.h"

using namespace vantrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteStreamLine line(std::span<const std::uint8_t>(data, size));
  std::size_t received = 0;
  std::size_t sent = 0;
  {
    SimulatedTimer timer(line, {.byteTimeout = std::chrono::milliseconds(0)});
    timer.serveLine();
    for (const SimulatedExchange& exchange : timer.exchanges()) {
      received += exchange.received.size();
      sent += exchange.sent.size();
      if (exchange.outcome.empty() || exchange.describe().empty()) {
        std::abort();
      }
    }
  }
  // Every byte the timer took or sent belongs to exactly one exchange.
  if (received != line.bytesTaken() || sent != line.bytesSent()) {
    std::abort();
  }
  return 0;
}
