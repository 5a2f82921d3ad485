// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/byte_stream_line.h"

namespace vantrel {

std::optional<std::uint8_t> ByteStreamLine::readByte(std::optional<Clock::time_point>) {
  // Spent bytes and a hang-up look alike to the reader; the deadline is ignored because nothing is
  // ever waited for.
  if (hungUp_ || taken_ == fromProgram_.size()) {
    return std::nullopt;
  }
  return fromProgram_[taken_++];
}

bool ByteStreamLine::writeByte(std::uint8_t) {
  if (hungUp_ || sent_ == Capacity) {
    return false;
  }
  ++sent_;
  return true;
}

bool ByteStreamLine::pause(Clock::duration) {
  // Returns at once, and running out of bytes does not make it fail.
  return !hungUp_;
}

}  // namespace vantrel
