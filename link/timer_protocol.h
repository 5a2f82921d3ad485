// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "config/data_set_record.h"
#include "link/serial_port.h"

namespace vantrel {

// The command bytes the PC opens every exchange with.
namespace TimerCommand {
inline constexpr std::uint8_t ReadBlock = 'r';
inline constexpr std::uint8_t WriteBlock = 'w';
inline constexpr std::uint8_t ServoPositions = 'o';
inline constexpr std::uint8_t ServoPulse = 'a';
inline constexpr std::uint8_t ManualConfigOff = 'Z';
}  // namespace TimerCommand

// How long each command waits for its echo, in ms (the read constant; the
// 2 ms multiplier comes on top). A read block waits as long for every byte.
namespace ReplyTimeout {
inline constexpr int ReadBlock = 1000;
inline constexpr int WriteBlock = 1000;
inline constexpr int ServoPositions = 100;
inline constexpr int ServoPulse = 50;
}  // namespace ReplyTimeout

// The handshake: drain the line, send the command, and expect the very same
// byte back within the reply time-out. No retry. From the echo on, the
// timer waits for the frame, and the port sees that each byte of it comes
// in time. False also when the line
// would not fall silent or the command could not be written. Every false
// leaves its reason in port.lastFailure().
bool StartCommand(SerialPort& port, std::uint8_t command, int replyTimeoutMilliseconds);

// Notes a read or write that failed on the port: `onTimeOut` when it ran out
// of time, a byte held up too long for its frame as such, a line that went
// away otherwise.
void NoteLineFailure(SerialPort& port, LinkFault onTimeOut, int moved, int asked);

// The frames that follow an echo. Each returns whether every byte went out.
bool WriteBlockFrame(SerialPort& port, std::uint16_t start, std::uint16_t length);
bool WritePositionFrame(SerialPort& port, std::uint8_t stabilizer, std::uint8_t wing,
                        std::uint8_t rudder);
bool WritePulseFrame(SerialPort& port, std::uint8_t channel, std::uint16_t pulse);

// Right after the open, without a drain and without waiting for anything:
// the timer does not answer this one.
bool SendManualConfigOff(SerialPort& port);

// The channel digit of a servo in the pulse frame: '0', '1' or '2'.
std::uint8_t PulseChannel(Servo servo);

}  // namespace vantrel
