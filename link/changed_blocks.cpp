// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/changed_blocks.h"

namespace vantrel {

// Compares two images byte by byte and gathers the differing addresses into write blocks in one
// ascending pass.
std::vector<ImageBlock> ChangedBlocks(const TimerImage& stored, const TimerImage& wanted) {
  std::vector<ImageBlock> blocks;
  int lastChanged = -1;
  for (int address = 0; address < static_cast<int>(TimerImage::Size); ++address) {
    const auto offset = static_cast<std::size_t>(address);
    if (stored.byte(offset) == wanted.byte(offset)) {
      continue;
    }
    // The gap limit is 2: changes at 10 and 13 become one block of length 4, 10 and 14 two blocks.
    const bool joins = lastChanged >= 0 && address - lastChanged - 1 <= BlockHandshakeInDataBytes;
    if (joins) {
      blocks.back().length = static_cast<std::uint16_t>(address + 1 - blocks.back().start);
    } else {
      blocks.push_back({static_cast<std::uint16_t>(address), 1});
    }
    lastChanged = address;
  }
  return blocks;
}

}  // namespace vantrel
