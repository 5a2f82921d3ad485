// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/block_writes.h"

#include "config/message_text.h"
#include "link/timer_protocol.h"

namespace vantrel {

// Sums block lengths and sends a list of blocks one write transfer at a time, with a single byte
// count running across them all.
int DataBytes(const std::vector<ImageBlock>& blocks) {
  int total = 0;
  for (const ImageBlock& block : blocks) {
    total += block.length;
  }
  return total;
}

BlockWrites WriteBlocks(SerialPort& port, const TimerImage& image,
                        const std::vector<ImageBlock>& blocks, TransferObserver& observer) {
  BlockWrites writes;
  bool began = false;
  const TransferProgress counted = [&](int) {
    observer.progress(++writes.bytesWritten);
    if (observer.stopRequest() == StopRequest::AtOnce) {
      writes.stopped = true;
      port.close();
    }
  };
  for (const ImageBlock& block : blocks) {
    if (observer.stopRequest() != StopRequest::None) {
      writes.stopped = true;
      break;
    }
    writes.result = OpenBlock(port, TimerCommand::WriteBlock, block);
    if (writes.result == TransferResult::Done && !began) {
      began = true;
      observer.phaseBegan({TransferStep::Write, VANTREL_TEXT("Write eeprom"), 0, DataBytes(blocks),
                           static_cast<int>(blocks.size())});
    }
    if (writes.result == TransferResult::Done && !WriteBlockData(port, image, block, counted)) {
      writes.result = TransferResult::DataFailed;
    }
    if (writes.result != TransferResult::Done) {
      break;
    }
  }
  if (began) {
    observer.phaseEnded(writes.result == TransferResult::Done && !writes.stopped);
  }
  return writes;
}

}  // namespace vantrel
