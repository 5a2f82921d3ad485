// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/timer_protocol.h"

#include <array>

namespace vantrel {

namespace {

bool WriteWord(SerialPort& port, std::uint16_t value) {
  const std::array<std::uint8_t, 2> bytes{static_cast<std::uint8_t>(value & 0xFF),
                                          static_cast<std::uint8_t>(value >> 8)};
  return port.write(bytes);
}

bool WriteOne(SerialPort& port, std::uint8_t value) {
  return port.write(std::span<const std::uint8_t>(&value, 1));
}

}  // namespace

bool StartCommand(SerialPort& port, std::uint8_t command, int replyTimeoutMilliseconds) {
  if (!port.DrainInput()) {
    return false;
  }
  port.setReadTimeoutConstant(replyTimeoutMilliseconds);
  if (!WriteOne(port, command)) {
    return false;
  }
  const auto echo = port.readByte();
  return echo && *echo == command;
}

bool WriteBlockFrame(SerialPort& port, std::uint16_t start, std::uint16_t length) {
  return WriteWord(port, start) && WriteWord(port, length);
}

bool WritePositionFrame(SerialPort& port, std::uint8_t stabilizer, std::uint8_t wing,
                        std::uint8_t rudder) {
  return WriteOne(port, stabilizer) && WriteOne(port, wing) && WriteOne(port, rudder);
}

bool WritePulseFrame(SerialPort& port, std::uint8_t channel, std::uint16_t pulse) {
  return WriteOne(port, channel) && WriteWord(port, pulse);
}

bool SendManualConfigOff(SerialPort& port) {
  return WriteOne(port, TimerCommand::ManualConfigOff);
}

std::uint8_t PulseChannel(Servo servo) {
  return static_cast<std::uint8_t>('0' + static_cast<int>(servo));
}

}  // namespace vantrel
