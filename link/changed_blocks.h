// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "config/timer_image.h"
#include "link/image_transfer.h"

namespace vantrel {

// What a write block costs before its first data byte, in data bytes with
// their pauses: the drain, the command and its echo, and the frame.
inline constexpr int BlockHandshakeInDataBytes = 2;

// The write blocks that bring the timer from `stored` to `wanted`, in
// address order and as quick to send as can be: two runs of changed bytes
// share a block when the unchanged bytes between them cost no more to send
// again than a block of their own would. Empty when nothing differs.
std::vector<ImageBlock> ChangedBlocks(const TimerImage& stored, const TimerImage& wanted);

}  // namespace vantrel
