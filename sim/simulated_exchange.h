// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// A servo pulse command's frame: the channel byte ('0', '1' or '2') and the
// pulse, in units of 0.25 us.
struct PulseFrame {
  char channel = 0;
  std::uint16_t value = 0;
  bool operator==(const PulseFrame&) const = default;
};

// A block command's frame ("r" or "w"): where the block starts and how many
// bytes it holds.
struct BlockFrame {
  std::uint8_t command = 0;
  std::uint16_t start = 0;
  std::uint16_t length = 0;
  bool operator==(const BlockFrame&) const = default;
};

// One exchange as the simulated timer saw it, from the command byte to the
// end of its frame and data.
struct SimulatedExchange {
  std::uint8_t command = 0;
  std::vector<std::uint8_t> received;  // from the program, the command first
  std::vector<std::uint8_t> sent;      // to the program, the echo first
  std::string outcome;                 // "done", "no echo", "wrong echo", ...

  bool done() const { return outcome == "done"; }
  // What the frame said, once all of it came: the three positions of a
  // servo positions command (stabilizer, wing, rudder), the channel and
  // pulse of a servo pulse command, the block of a read or write.
  std::optional<std::array<std::uint8_t, 3>> positions() const;
  std::optional<PulseFrame> pulse() const;
  std::optional<BlockFrame> block() const;
  // One line for a log: the bytes both ways in hex, long runs shortened.
  std::string describe() const;
};

}  // namespace vantrel
