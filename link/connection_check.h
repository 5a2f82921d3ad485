// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "config/message_text.h"
#include "link/port_listing.h"
#include "link/serial_port.h"

namespace vantrel {

struct ConnectionCheck {
  bool answered = false;
  // From the command until the timer's first byte was in.
  std::chrono::milliseconds took{0};
};

// Asks the timer on an open port for the first byte of its memory (command
// "r", start 0, length 1): nothing is written to it and no servo moves. A
// failure leaves its reason in port.lastFailure().
ConnectionCheck CheckConnection(SerialPort& port);

// "The timer answered on ttyUSB0 (CP2102, 10c4:ea60) in 14 ms."
MessageText AnsweredText(const std::string& portName, std::chrono::milliseconds took,
                         const std::vector<PortEntry>& ports);

}  // namespace vantrel
