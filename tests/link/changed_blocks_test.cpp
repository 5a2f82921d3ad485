// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/changed_blocks.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vantrel;

namespace {

// Checks ChangedBlocks by listing the addresses at which two images differ and comparing the
// blocks it returns with an expected list. The test body makes the second image from a copy of the
// first, so they differ at those addresses alone. The suite at the end supplies the cases and
// names them.
struct BlocksCase {
  const char* name;
  std::vector<std::size_t> changed;         // addresses whose byte differs
  std::vector<std::pair<int, int>> blocks;  // start, length
};

void PrintTo(const BlocksCase& value, std::ostream* out) {
  *out << value.name;
}

class ChangedBlocksTest : public ::testing::TestWithParam<BlocksCase> {};

TEST_P(ChangedBlocksTest, CoverEveryChangedByteInTheQuickestBlocks) {
  TimerImage stored;
  stored.applyLimitDefaults();
  TimerImage wanted = stored;
  for (const std::size_t address : GetParam().changed) {
    // XOR with a nonzero value changes the byte whatever it held before; a fixed value might equal
    // the stored one. An address listed twice would flip back to unchanged.
    wanted.setByte(address, static_cast<std::uint8_t>(stored.byte(address) ^ 0x81));
  }
  std::vector<std::pair<int, int>> blocks;
  for (const ImageBlock& block : ChangedBlocks(stored, wanted)) {
    blocks.emplace_back(block.start, block.length);
  }
  EXPECT_EQ(blocks, GetParam().blocks);
}

std::vector<std::size_t> Every() {
  std::vector<std::size_t> all;
  for (std::size_t address = 0; address < TimerImage::Size; ++address) {
    all.push_back(address);
  }
  return all;
}

// In Chain the single unchanged bytes at 11 and 13 are bridged, giving 14 - 10 + 1 = 5 bytes from
// 10, while the 85 unchanged bytes before 100 start a new block.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedBlocksTest,
    ::testing::Values(BlocksCase{"Nothing", {}, {}}, BlocksCase{"FirstByte", {0}, {{0, 1}}},
                      BlocksCase{"LastByte", {383}, {{383, 1}}},
                      BlocksCase{"AWord", {98, 99}, {{98, 2}}},
                      // Two unchanged bytes cost what a new block costs: one block.
                      BlocksCase{"GapOfTwo", {10, 13}, {{10, 4}}},
                      BlocksCase{"GapOfThree", {10, 14}, {{10, 1}, {14, 1}}},
                      BlocksCase{"Chain", {10, 12, 14, 100, 383}, {{10, 5}, {100, 1}, {383, 1}}},
                      BlocksCase{"Everything", Every(), {{0, 384}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
