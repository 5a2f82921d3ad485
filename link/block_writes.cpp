// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/block_writes.h"

namespace vantrel {

int DataBytes(const std::vector<ImageBlock>& blocks) {
  int total = 0;
  for (const ImageBlock& block : blocks) {
    total += block.length;
  }
  return total;
}

TransferResult WriteBlocks(SerialPort& port, const TimerImage& image,
                           const std::vector<ImageBlock>& blocks,
                           const TransferProgress& progress) {
  int written = 0;
  for (const ImageBlock& block : blocks) {
    const TransferResult result = WriteBlock(port, image, block, [&](int) {
      if (progress) {
        progress(written);
      }
      ++written;
    });
    if (result != TransferResult::Done) {
      return result;
    }
  }
  return TransferResult::Done;
}

}  // namespace vantrel
