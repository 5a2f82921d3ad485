// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the record of the order copies were kept in is hidden, as its
// leading dot hides it elsewhere, and stays readable and written to.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "config/version_store.h"
#include "tests/windows/com_port_timers.h"

using namespace vantrel;

namespace {

class HiddenOrderRecordTest : public ScratchFolderTest {};

}  // namespace

TEST_F(HiddenOrderRecordTest, TheRecordIsHiddenAndKeepsTheOrder) {
  const VersionStore store(dir_, 10);
  const auto at = std::chrono::system_clock::now();
  VersionStore::Kept first;
  VersionStore::Kept second;
  ASSERT_TRUE(store.save(std::vector<std::uint8_t>(384, 1), "wing", at, first).done());
  const DWORD attributes = GetFileAttributesW((dir_ / VersionStore::OrderFileName).c_str());
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(attributes & FILE_ATTRIBUTE_HIDDEN, 0U);

  // The clock set back: only the hidden record still knows which is newer.
  ASSERT_TRUE(
      store.save(std::vector<std::uint8_t>(384, 2), "wing", at - std::chrono::hours(1), second)
          .done());
  EXPECT_EQ(store.list(), (std::vector<std::filesystem::path>{second.path, first.path}));
}
