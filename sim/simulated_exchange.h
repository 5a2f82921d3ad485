// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

// One exchange as the simulated timer saw it, from the command byte to the
// end of its frame and data.
struct SimulatedExchange {
  std::uint8_t command = 0;
  std::vector<std::uint8_t> received;  // from the program, the command first
  std::vector<std::uint8_t> sent;      // to the program, the echo first
  std::string outcome;                 // "done", "no echo", "wrong echo", ...

  bool done() const { return outcome == "done"; }
  // One line for a log: the bytes both ways in hex, long runs shortened.
  std::string describe() const;
};

}  // namespace vantrel
