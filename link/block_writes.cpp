// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/block_writes.h"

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
                        const std::vector<ImageBlock>& blocks, const TransferProgress& progress,
                        const StopBeforeBlock& stopBefore) {
  BlockWrites writes;
  for (const ImageBlock& block : blocks) {
    if (stopBefore && stopBefore()) {
      writes.stopped = true;
      return writes;
    }
    writes.result = WriteBlock(port, image, block, [&](int) {
      if (progress) {
        // Reported before the increment, so the first byte sent shows as 0; the address WriteBlock
        // passes in is ignored.
        progress(writes.bytesWritten);
      }
      ++writes.bytesWritten;
    });
    if (writes.result != TransferResult::Done) {
      return writes;
    }
  }
  return writes;
}

}  // namespace vantrel
