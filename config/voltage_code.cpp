// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/voltage_code.h"

#include <algorithm>
#include <cstdint>

namespace vantrel {

std::uint16_t CodeFromMillivolts(int millivolts) {
  // Widened to 64 bits first, as an int product would overflow past about 2.1 million mV.
  const std::int64_t code = static_cast<std::int64_t>(std::max(millivolts, 0)) *
                            VoltageFullScaleCode / VoltageFullScaleMillivolts;
  return static_cast<std::uint16_t>(std::min<std::int64_t>(code, UINT16_MAX));
}

int MillivoltsFromCode(std::uint16_t code) {
  const std::int64_t scaled = static_cast<std::int64_t>(code) * VoltageFullScaleMillivolts;
  // Adding the divisor less one rounds up, so a code survives the round trip: 512 gives 2653 mV
  // and back 512, where 2652 would give 511.
  return static_cast<int>((scaled + VoltageFullScaleCode - 1) / VoltageFullScaleCode);
}

}  // namespace vantrel
