// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "config/timer_image.h"
#include "link/image_transfer.h"
#include "link/serial_port.h"
#include "link/transfer_observer.h"

namespace vantrel {

// How many data bytes the blocks hold between them.
int DataBytes(const std::vector<ImageBlock>& blocks);

// How a run of block writes ended.
struct BlockWrites {
  TransferResult result = TransferResult::Done;
  int bytesWritten = 0;  // data bytes sent to the timer, over all the blocks
  // Ended because the observer asked: between blocks, when every block
  // begun was written whole and the timer waits for nothing, or inside one,
  // when the port was closed and `result` tells the block failed.
  bool stopped = false;
};

// Each block as a whole write transfer of its own, in turn, stopping at the
// first that fails: one phase, "Write eeprom", which begins once the timer
// has answered the first block. The progress counts the bytes written over
// all the blocks: the user waits for the bytes, not the blocks. A stop
// asked for after the block is taken before the next one; one asked for at
// once closes the port, and the write ends at its next byte.
BlockWrites WriteBlocks(SerialPort& port, const TimerImage& image,
                        const std::vector<ImageBlock>& blocks, TransferObserver& observer);

}  // namespace vantrel
