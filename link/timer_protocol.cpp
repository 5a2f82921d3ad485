// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/timer_protocol.h"

#include <array>

namespace vantrel {

namespace {

bool WriteWord(SerialPort& port, std::uint16_t value) {
  // The low byte goes first: 0x0180 is sent as 0x80, then 0x01. Starts, lengths and pulses all
  // pass through here, so turning the order round would change each of them on the wire.
  const std::array<std::uint8_t, 2> bytes{static_cast<std::uint8_t>(value & 0xFF),
                                          static_cast<std::uint8_t>(value >> 8)};
  return port.write(bytes);
}

bool WriteOne(SerialPort& port, std::uint8_t value) {
  return port.write(std::span<const std::uint8_t>(&value, 1));
}

// A frame that did not all go out leaves the timer waiting for the rest.
bool Frame(SerialPort& port, bool sent, int length) {
  if (!sent) {
    NoteLineFailure(port, LinkFault::NotSent, 0, length);
  }
  return sent;
}

}  // namespace

bool StartCommand(SerialPort& port, std::uint8_t command, int replyTimeoutMilliseconds) {
  port.clearFailure();
  port.endFrame();
  if (!port.isOpen()) {
    port.noteFailure(LinkFailure(LinkFault::PortNotOpen));
    return false;
  }
  if (!port.DrainInput()) {
    port.noteFailure(LinkFailure(LinkFault::LineNotSilent));
    return false;
  }
  port.setReadTimeoutConstant(replyTimeoutMilliseconds);
  if (!WriteOne(port, command)) {
    NoteLineFailure(port, LinkFault::NotSent, 0, 1);
    return false;
  }
  const auto echo = port.readByte();
  if (!echo) {
    NoteLineFailure(port, LinkFault::NoAnswer, 0, 1);
    return false;
  }
  if (*echo != command) {
    port.noteFailure(LinkFailure(LinkFault::WrongAnswer, 0, 1));
    return false;
  }
  port.beginFrame();
  return true;
}

void NoteLineFailure(SerialPort& port, LinkFault onTimeOut, int moved, int asked) {
  if (port.heldUp()) {
    port.noteFailure(LinkFailure(LinkFault::HeldUp, moved, asked));
  } else if (port.timedOut()) {
    port.noteFailure(LinkFailure(onTimeOut, moved, asked));
  } else {
    port.noteFailure(LinkFailure(LinkFault::LineGone, moved, asked, port.failureReason()));
  }
}

bool WriteBlockFrame(SerialPort& port, std::uint16_t start, std::uint16_t length) {
  // The && stops at the first word that fails, so a length never follows a lost start. The 4 is
  // two words of two bytes.
  return Frame(port, WriteWord(port, start) && WriteWord(port, length), 4);
}

bool WritePositionFrame(SerialPort& port, std::uint8_t stabilizer, std::uint8_t wing,
                        std::uint8_t rudder) {
  return Frame(port, WriteOne(port, stabilizer) && WriteOne(port, wing) && WriteOne(port, rudder),
               3);
}

bool WritePulseFrame(SerialPort& port, std::uint8_t channel, std::uint16_t pulse) {
  // One channel byte and a two-byte pulse make the 3 that a failure reports as asked for.
  return Frame(port, WriteOne(port, channel) && WriteWord(port, pulse), 3);
}

bool SendManualConfigOff(SerialPort& port) {
  return WriteOne(port, TimerCommand::ManualConfigOff);
}

std::uint8_t PulseChannel(Servo servo) {
  return static_cast<std::uint8_t>('0' + static_cast<int>(servo));
}

}  // namespace vantrel
