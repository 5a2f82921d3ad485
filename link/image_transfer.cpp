// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/image_transfer.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "link/precise_sleep.h"
#include "link/timer_protocol.h"

namespace vantrel {

namespace {

void Report(const TransferProgress& progress, int address) {
  if (progress) {
    progress(address);
  }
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
      return false;
    }
    received.push_back(*byte);
    Report(progress, address);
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
      return false;
    }
    // The pause runs from the moment the byte was handed over, and showing
    // the progress takes up part of it instead of adding to it.
    const auto nextByteDue =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(WriteBytePauseMilliseconds);
    Report(progress, address);
    SleepPreciselyUntil(nextByteDue);
  }
  return true;
}

TransferResult ReadBlock(SerialPort& port, TimerImage& image, ImageBlock block,
                         const TransferProgress& progress) {
  if (!block.fitsImage()) {
    return TransferResult::DataFailed;
  }
  if (!StartCommand(port, TimerCommand::ReadBlock, ReplyTimeout::ReadBlock)) {
    return TransferResult::EchoFailed;
  }
  if (!WriteBlockFrame(port, block.start, block.length) ||
      !ReadBlockData(port, image, block, progress)) {
    return TransferResult::DataFailed;
  }
  return TransferResult::Done;
}

TransferResult WriteBlock(SerialPort& port, const TimerImage& image, ImageBlock block,
                          const TransferProgress& progress) {
  if (!block.fitsImage()) {
    return TransferResult::DataFailed;
  }
  if (!StartCommand(port, TimerCommand::WriteBlock, ReplyTimeout::WriteBlock)) {
    return TransferResult::EchoFailed;
  }
  if (!WriteBlockFrame(port, block.start, block.length) ||
      !WriteBlockData(port, image, block, progress)) {
    return TransferResult::DataFailed;
  }
  return TransferResult::Done;
}

}  // namespace vantrel
