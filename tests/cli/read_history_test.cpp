// SPDX-License-Identifier: GPL-3.0-or-later
// What `read` replaces is kept where the windows keep what a save replaces.

#include <stdlib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "config/file_history.h"
#include "config/read_whole_file.h"
#include "tests/cli/cli_fixture.h"
#include "tests/test_images.h"

using namespace vantrel;
using Bytes = std::vector<std::uint8_t>;
using ::testing::HasSubstr;

namespace {

class ReadHistoryTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    timer_.setEeprom(Patterned(3));
    file_ = dir_ / "club.vtl";
  }
  std::vector<std::filesystem::path> versions() const {
    return FileHistory(dataHome_ / "VantrelProg" / "history").versionsOf(file_);
  }
  CommandRun read(bool history = true) {
    std::vector<std::string> words{"read", timer_.devicePath(), file_.string()};
    if (!history) {
      words.push_back("--no-history");
    }
    return run(words);
  }

  std::filesystem::path file_;
};

struct KeptCase {
  const char* name;
  std::optional<Bytes> before;  // none: no file yet
  bool history;
  bool kept;
};

void PrintTo(const KeptCase& value, std::ostream* out) {
  *out << value.name;
}

class ReadKeepsTest : public ReadHistoryTest, public ::testing::WithParamInterface<KeptCase> {};

// The path of what was kept is told; nothing is kept that the read leaves
// as it was, or when the user wants none.
TEST_P(ReadKeepsTest, WhatTheFileHeldIsKeptAsItsEarlierVersion) {
  if (GetParam().before) {
    WriteBytes(file_, *GetParam().before);
  }
  const CommandRun result = read(GetParam().history);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "Readout compleeted\n");
  EXPECT_EQ(contents(file_), BytesOf(Patterned(3)));
  const std::vector<std::filesystem::path> kept = versions();
  if (!GetParam().kept) {
    EXPECT_EQ(kept, std::vector<std::filesystem::path>{});
    EXPECT_EQ(result.err, "");
    return;
  }
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(result.err, "Earlier version: " + kept[0].string() + "\n");
  EXPECT_EQ(contents(kept[0]), *GetParam().before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadKeepsTest,
    ::testing::Values(KeptCase{"NewFile", std::nullopt, true, false},
                      KeptCase{"OtherImageWithTail", Bytes(500, 0xEE), true, true},
                      KeptCase{"ShortFile", Bytes(10, 0x42), true, true},
                      KeptCase{"TheTimersImage", BytesOf(Patterned(3)), true, false},
                      KeptCase{"NoHistory", Bytes(500, 0xEE), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// When what the file holds cannot be kept, the file stays as it was; what
// can be told before the read comes before it, so the timer is not read
// for nothing.
TEST_F(ReadHistoryTest, AFileWhoseContentCannotBeKeptIsNotReplaced) {
  const std::string without = " (--no-history replaces it without keeping it)\n";
  const Bytes large(LargestConfigurationFile + 1, 0x11);
  WriteBytes(file_, large);
  CommandRun result = read();
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "Cannot keep what " + file_.string() +
                            " holds as an earlier version: it holds 65537 bytes; a configuration "
                            "file holds at most 65536; the timer was not read" +
                            without);
  EXPECT_EQ(contents(file_), large);

  const Bytes before(500, 0xEE);
  WriteBytes(file_, before);
  ::setenv("XDG_DATA_HOME", "relative", 1);
  const char* home = ::getenv("HOME");
  const std::string savedHome = home ? home : "";
  ::setenv("HOME", "also-relative", 1);
  result = read();
  ::setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
  ::setenv("HOME", savedHome.c_str(), 1);
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.err, HasSubstr(" holds as an earlier version: there is no folder for "
                                    "earlier versions: XDG_DATA_HOME is a relative path"));
  EXPECT_THAT(result.err, HasSubstr("; the timer was not read" + without));
  EXPECT_TRUE(timer_.receivedBytes().empty());

  // The file's own folder of versions cannot be made: known only on keeping.
  const std::filesystem::path folder =
      FileHistory(dataHome_ / "VantrelProg" / "history").folderOf(file_);
  std::filesystem::create_directories(folder.parent_path());
  WriteBytes(folder, {});
  result = read();
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.err,
              HasSubstr("Cannot keep what " + file_.string() + " holds as an earlier version in "));
  EXPECT_THAT(result.err, HasSubstr("; " + file_.string() + " was not replaced" + without));
  // In English, whatever language the windows speak.
  EXPECT_THAT(result.err, HasSubstr(": " + folder.string() + " is not a folder; "));
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(contents(file_), before);
}

}  // namespace
