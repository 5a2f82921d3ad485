// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include "config/timer_image.h"
#include "link/image_transfer.h"
#include "link/serial_port.h"

namespace vantrel {

// How many data bytes the blocks hold between them.
int DataBytes(const std::vector<ImageBlock>& blocks);

// How a run of block writes ended.
struct BlockWrites {
  TransferResult result = TransferResult::Done;
  int bytesWritten = 0;  // data bytes sent to the timer, over all the blocks
  // Ended before a block because the caller asked: every block begun was
  // written whole, so the timer waits for nothing.
  bool stopped = false;
};

// Asked before each block: whether to end the run there.
using StopBeforeBlock = std::function<bool()>;

// Each block as a whole write transfer of its own, in turn, stopping at the
// first that fails. The progress counts the bytes written over all the
// blocks, from 0: the user waits for the bytes, not the blocks. A stop is
// only taken between blocks: the timer cannot be told to drop a write
// frame, and one left open would store the next command's bytes.
BlockWrites WriteBlocks(SerialPort& port, const TimerImage& image,
                        const std::vector<ImageBlock>& blocks,
                        const TransferProgress& progress = {},
                        const StopBeforeBlock& stopBefore = {});

}  // namespace vantrel
