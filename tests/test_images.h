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

// An image every control of the windows can show unchanged, different in
// every data set.
inline TimerImage ShowableImage() {
  TimerImage image;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    image.setByte(i, static_cast<std::uint8_t>(i * 37 + 11));
  }
  for (int n = 1; n <= TimerImage::DataSetCount; ++n) {
    DataSetRecord record = image.dataSet(n);
    for (int d = 0; d < DataSetRecord::DethermalizeDelayCount; ++d) {
      record.setDethermalizeDelay(d, static_cast<std::uint16_t>(n * 250 + d * 7));
    }
  }
  const std::uint8_t global[] = {1, 0, 1, 17, 200, 16, 42, 0};
  for (std::size_t i = 0; i < sizeof global; ++i) {
    image.setByte(i, global[i]);
  }
  image.setWord(ImageOffset::minFlyVoltage, 800);
  image.setWord(ImageOffset::alarmVoltage, 700);
  // On the limit trackbars' grid, each servo at its own places.
  for (int servo = 0; servo < ServoCount; ++servo) {
    const auto lower = static_cast<std::uint16_t>(2800 + 40 * (7 + servo));
    image.setWord(TimerImage::lowerPulseLimitOffset(static_cast<Servo>(servo)), lower);
    image.setWord(TimerImage::pulseSpanOffset(static_cast<Servo>(servo)),
                  static_cast<std::uint16_t>(7200 + 40 * (30 + servo) - lower));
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
