// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulated_exchange.h"

#include <cstdio>

namespace vantrel {

namespace {

constexpr std::size_t ShownBytes = 12;

// Shows at most the first ShownBytes bytes, then the full count: 20 bytes give twelve pairs and
// "... (20 bytes)". No bytes at all give "-".
std::string Hex(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size() && i < ShownBytes; ++i) {
    char pair[4];
    std::snprintf(pair, sizeof(pair), "%02X", bytes[i]);
    text += (i == 0 ? "" : " ") + std::string(pair);
  }
  if (bytes.size() > ShownBytes) {
    text += " ... (" + std::to_string(bytes.size()) + " bytes)";
  }
  return text.empty() ? "-" : text;
}

}  // namespace

std::optional<std::array<std::uint8_t, 3>> SimulatedExchange::positions() const {
  if (command != 'o' || received.size() != 4) {
    return std::nullopt;
  }
  return std::array<std::uint8_t, 3>{received[1], received[2], received[3]};
}

std::optional<PulseFrame> SimulatedExchange::pulse() const {
  if (command != 'a' || received.size() != 4) {
    return std::nullopt;
  }
  return PulseFrame{static_cast<char>(received[1]),
                    static_cast<std::uint16_t>(received[2] | received[3] << 8)};
}

// The data of a write follows its frame, and may have come only in part.
std::optional<BlockFrame> SimulatedExchange::block() const {
  if ((command != 'r' && command != 'w') || received.size() < 5) {
    return std::nullopt;
  }
  return BlockFrame{command, static_cast<std::uint16_t>(received[1] | received[2] << 8),
                    static_cast<std::uint16_t>(received[3] | received[4] << 8)};
}

std::string SimulatedExchange::describe() const {
  // A control or non-ASCII command would spoil the log line, so it appears as '?'; its value can
  // still be read as the first hex pair after "in:".
  const char shown = command >= 0x20 && command < 0x7F ? static_cast<char>(command) : '?';
  return std::string("'") + shown + "' in: " + Hex(received) + " | out: " + Hex(sent) + " | " +
         outcome;
}

}  // namespace vantrel
