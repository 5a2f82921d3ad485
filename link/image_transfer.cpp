// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/image_transfer.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "config/message_text.h"
#include "link/timer_protocol.h"

namespace vantrel {

namespace {

void Report(const TransferProgress& progress, int address) {
  if (progress) {
    progress(address);
  }
}

// A timer that took our command for part of an older frame streams on past
// the block we asked for, from another address: what came is then shifted
// and must not count. A timer in step says nothing after the last byte.
bool FallsSilent(SerialPort& port) {
  const int replyTimeout = port.readTimeoutConstant();
  port.setReadTimeoutConstant(QuietAfterReadBlockMilliseconds);
  const auto extra = port.readByte();
  const bool quiet = !extra && port.timedOut();
  port.setReadTimeoutConstant(replyTimeout);
  if (extra) {
    port.noteFailure(LinkFailure(LinkFault::SentTooMuch));
  } else if (!quiet) {
    NoteLineFailure(port, LinkFault::LineGone, 0, 0);
  }
  return quiet;
}

}  // namespace

bool ReadBlockData(SerialPort& port, TimerImage& image, ImageBlock block,
                   const TransferProgress& progress) {
  if (!block.fitsImage()) {
    return false;
  }
  std::vector<std::uint8_t> received;
  received.reserve(block.length);
  for (int address = block.start; address < block.end(); ++address) {
    const auto byte = port.readByte();
    if (!byte) {
      NoteLineFailure(port, LinkFault::Stopped, static_cast<int>(received.size()), block.length);
      return false;
    }
    received.push_back(*byte);
    Report(progress, address);
  }
  if (!FallsSilent(port)) {
    return false;
  }
  std::copy(received.begin(), received.end(), image.bytes().begin() + block.start);
  return true;
}

bool WriteBlockData(SerialPort& port, const TimerImage& image, ImageBlock block,
                    const TransferProgress& progress) {
  if (!block.fitsImage()) {
    return false;
  }
  for (int address = block.start; address < block.end(); ++address) {
    const std::uint8_t byte = image.byte(static_cast<std::size_t>(address));
    if (!port.write(std::span<const std::uint8_t>(&byte, 1))) {
      NoteLineFailure(port, LinkFault::NotSent, address - block.start, block.length);
      return false;
    }
    // The pause runs from the moment the byte was handed over, and showing
    // the progress takes up part of it instead of adding to it. The pause
    // after the last byte runs on with whatever the next exchange does
    // before it sends.
    port.holdWritesUntil(std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(WriteBytePauseMilliseconds));
    Report(progress, address);
  }
  return true;
}

TransferResult OpenBlock(SerialPort& port, std::uint8_t command, ImageBlock block) {
  if (!block.fitsImage()) {
    return TransferResult::DataFailed;
  }
  const int replyTimeout =
      command == TimerCommand::WriteBlock ? ReplyTimeout::WriteBlock : ReplyTimeout::ReadBlock;
  if (!StartCommand(port, command, replyTimeout)) {
    return TransferResult::EchoFailed;
  }
  return WriteBlockFrame(port, block.start, block.length) ? TransferResult::Done
                                                          : TransferResult::DataFailed;
}

TransferResult ReadBlock(SerialPort& port, TimerImage& image, ImageBlock block,
                         const TransferProgress& progress) {
  const TransferResult opened = OpenBlock(port, TimerCommand::ReadBlock, block);
  if (opened != TransferResult::Done) {
    return opened;
  }
  return ReadBlockData(port, image, block, progress) ? TransferResult::Done
                                                     : TransferResult::DataFailed;
}

TransferResult WriteBlock(SerialPort& port, const TimerImage& image, ImageBlock block,
                          const TransferProgress& progress) {
  const TransferResult opened = OpenBlock(port, TimerCommand::WriteBlock, block);
  if (opened != TransferResult::Done) {
    return opened;
  }
  return WriteBlockData(port, image, block, progress) ? TransferResult::Done
                                                      : TransferResult::DataFailed;
}

BlockRead ReadBlock(SerialPort& port, TimerImage& image, ImageBlock block, TransferStep step,
                    TransferObserver& observer) {
  BlockRead read;
  read.result = OpenBlock(port, TimerCommand::ReadBlock, block);
  if (read.result != TransferResult::Done) {
    return read;
  }
  observer.phaseBegan(
      {step,
       step == TransferStep::Verify ? VANTREL_TEXT("Verify eeprom") : VANTREL_TEXT("Read eeprom"),
       block.start, block.end()});
  const bool whole = ReadBlockData(port, image, block, [&](int address) {
    ++read.bytesRead;
    observer.progress(address + 1);
    if (observer.stopRequest() == StopRequest::AtOnce) {
      read.stopped = true;
      port.close();
    }
  });
  read.result = whole ? TransferResult::Done : TransferResult::DataFailed;
  observer.phaseEnded(whole);
  return read;
}

}  // namespace vantrel
