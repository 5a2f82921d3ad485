// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace vantrel {

// The timer stores battery voltages as the reading of a 10-bit converter whose
// full scale of 1023 stands for 5300 mV.
inline constexpr int VoltageFullScaleMillivolts = 5300;
inline constexpr int VoltageFullScaleCode = 1023;

// floor(mV x 1023 / 5300); negative voltages give 0, the result is cut to 16 bits.
std::uint16_t CodeFromMillivolts(int millivolts);

// The lowest voltage whose code is not below `code`: ceil(code x 5300 / 1023).
int MillivoltsFromCode(std::uint16_t code);

}  // namespace vantrel
