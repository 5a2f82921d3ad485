// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "config/version_store.h"

using namespace vantrel;

namespace {

struct LabelCase {
  std::string name;  // in UTF-8, without ".vtl"
  std::string label;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << c.name.size() << " bytes";
}

class VersionLabelTest : public ::testing::TestWithParam<LabelCase> {};

std::filesystem::path FileNamed(const std::string& utf8) {
  const std::string name = utf8 + ".vtl";
  return std::u8string(reinterpret_cast<const char8_t*>(name.data()), name.size());
}

const std::string A62(62, 'a');
const std::string A63(63, 'a');
const std::string A64(64, 'a');

}  // namespace

// A long name is cut to the label's 64 bytes between two characters: a
// character cut in two would leave a name that is not UTF-8, which some file
// systems refuse and every window shows as garbage.
TEST_P(VersionLabelTest, ALongNameIsCutBetweenTwoCharacters) {
  EXPECT_EQ(VersionStore::LabelOf(FileNamed(GetParam().name)), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, VersionLabelTest,
    ::testing::Values(LabelCase{A63 + "\u00e9\u2026", A63},        // two bytes across the limit
                      LabelCase{A63 + "\u2026", A63},              // three bytes, one inside
                      LabelCase{A62 + "\u2026b", A62},             // three bytes, two inside
                      LabelCase{A62 + "\u00e9b", A62 + "\u00e9"},  // ends on the limit: kept
                      LabelCase{A64 + "\u00e9", A64}));            // starts past the limit
