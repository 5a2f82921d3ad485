// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "config/timer_image.h"
#include "link/image_transfer.h"
#include "link/serial_port.h"

namespace vantrel {

// How many data bytes the blocks hold between them.
int DataBytes(const std::vector<ImageBlock>& blocks);

// Each block as a whole write transfer of its own, in turn, stopping at the
// first that fails. The progress counts the bytes written over all the
// blocks, from 0: the user waits for the bytes, not the blocks.
TransferResult WriteBlocks(SerialPort& port, const TimerImage& image,
                           const std::vector<ImageBlock>& blocks,
                           const TransferProgress& progress = {});

}  // namespace vantrel
