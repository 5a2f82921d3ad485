// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

#include "config/timer_image.h"
#include "link/serial_port.h"
#include "link/transfer_observer.h"

namespace vantrel {

// A run of EEPROM addresses, which are the offsets of the timer image.
struct ImageBlock {
  std::uint16_t start = 0;
  std::uint16_t length = 0;

  int end() const { return start + length; }
  bool fitsImage() const { return end() <= static_cast<int>(TimerImage::Size); }
};

inline constexpr ImageBlock WholeImage{0, TimerImage::Size};
inline constexpr ImageBlock LimitsBlock{ImageOffset::limitsBlock, ImageOffset::limitsBlockLength};

// The pause the timer needs after each byte it is to store.
inline constexpr int WriteBytePauseMilliseconds = 10;

enum class TransferResult {
  Done,
  EchoFailed,  // no echo or a wrong one: nothing was transferred
  DataFailed,  // the frame or a data byte did not get through
};

// How long the line must stay quiet after the last byte of a read block.
// A timer streams at the line rate, about 1 ms a byte; a USB adapter may hold
// received bytes back for up to 16 ms before passing them on.
inline constexpr int QuietAfterReadBlockMilliseconds = 20;

// Called once per address, after that address's byte has moved.
using TransferProgress = std::function<void(int address)>;

// The data phase of a read block, after a successful StartCommand and block
// frame. A byte that does not come within the read time-out ends the
// transfer at once, and so does a byte after the last one asked for; the
// image is only changed when every byte has come and the line then stays
// quiet. A failure leaves its reason in port.lastFailure().
bool ReadBlockData(SerialPort& port, TimerImage& image, ImageBlock block,
                   const TransferProgress& progress);

// The data phase of a write block: one byte per write, each followed by the
// pause, during which the progress is reported. A byte that cannot be
// written ends the transfer, and so does one that would reach the timer too
// long after the byte before it, when the timer may have given the write
// up and would take the rest for commands.
bool WriteBlockData(SerialPort& port, const TimerImage& image, ImageBlock block,
                    const TransferProgress& progress);

// The handshake and frame of a block, after which its data phase follows:
// EchoFailed, DataFailed for a frame that did not go out, or Done.
// `command` is TimerCommand::ReadBlock or WriteBlock.
TransferResult OpenBlock(SerialPort& port, std::uint8_t command, ImageBlock block);

// A whole transfer on an open port: handshake, frame and data phase. The
// reason for anything but Done is in port.lastFailure().
TransferResult ReadBlock(SerialPort& port, TimerImage& image, ImageBlock block,
                         const TransferProgress& progress = {});
TransferResult WriteBlock(SerialPort& port, const TimerImage& image, ImageBlock block,
                          const TransferProgress& progress = {});

// How a read block ended as a phase of a transfer.
struct BlockRead {
  TransferResult result = TransferResult::Done;
  int bytesRead = 0;
  // Ended at once because the observer asked, by closing the port.
  bool stopped = false;
};

// A whole read block as one phase, `step`, which begins once the timer has
// answered: "Read eeprom", or "Verify eeprom" for a read back. A stop asked
// for at once closes the port after the byte just read; one asked for after
// the block lets the block end.
BlockRead ReadBlock(SerialPort& port, TimerImage& image, ImageBlock block, TransferStep step,
                    TransferObserver& observer);

}  // namespace vantrel
