// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "config/timer_image.h"

namespace vantrel {

// Every byte value appears: flow control, line ends and end-of-file marks
// among them, which a line that is not raw would mangle.
inline TimerImage Patterned(std::uint8_t seed) {
  TimerImage image;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    image.setByte(i, static_cast<std::uint8_t>(seed + i * 13));
  }
  return image;
}

inline std::vector<std::uint8_t> BytesOf(const TimerImage& image) {
  return {image.bytes().begin(), image.bytes().end()};
}

// The addresses first..end-1, as a transfer reports them.
inline std::vector<int> Addresses(int first, int end) {
  std::vector<int> addresses;
  for (int address = first; address < end; ++address) {
    addresses.push_back(address);
  }
  return addresses;
}

}  // namespace vantrel
