// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "link/serial_port.h"

// Whether the port opens for another program now: nothing of the program
// under test holds it.
inline bool PortIsFree(const std::string& port) {
  vantrel::SerialPort other;
  return other.open(port).opened;
}
