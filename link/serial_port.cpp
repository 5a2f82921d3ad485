// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/serial_port.h"

#include <chrono>

namespace vantrel {

bool SerialPort::DrainInput() {
  setReadTimeoutConstant(DrainReadTimeoutConstant);
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(DrainBoundMilliseconds);
  for (int discarded = 0; discarded < DrainBoundBytes; ++discarded) {
    if (!readByte()) {
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      break;
    }
  }
  failureReason_ = "the line does not fall silent";
  return false;
}

}  // namespace vantrel
