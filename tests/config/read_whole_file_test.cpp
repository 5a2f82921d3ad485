// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/read_whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/test_files.h"

using namespace vantrel;
using Bytes = std::vector<std::uint8_t>;

namespace {

class ReadWholeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vantrel-whole-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

// Up to the largest size a configuration file can have, every byte; past
// it, nothing, and a file far larger is told by its size without being
// read, so that no memory goes to it.
TEST_F(ReadWholeFileTest, TakesEveryByteOfAFileUpToTheLargestConfiguration) {
  struct Case {
    std::uintmax_t size;
    bool sparse;
    const char* reason;
  };
  std::vector<Case> cases{
      {0, false, ""},
      {384, false, ""},
      {LargestConfigurationFile, false, ""},
      {LargestConfigurationFile + 1, false,
       "it holds 65537 bytes; a configuration file holds at most 65536"},
  };
#ifndef _WIN32
  // Elsewhere a file this size would take the room it tells.
  cases.push_back(
      {4'294'967'296, true, "it holds 4294967296 bytes; a configuration file holds at most 65536"});
#endif
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const std::filesystem::path file = dir_ / "a.vtl";
    const Bytes written = c.sparse ? Bytes{} : SteppedBytes(c.size, 1, 7);
    WriteBytes(file, written);
    if (c.sparse) {
      std::filesystem::resize_file(file, c.size);
    }
    Bytes bytes{9};
    const FileOutcome read = ReadWholeFile(file, bytes);
    EXPECT_EQ(read.reason.english(), c.reason);
    if (*c.reason == '\0') {
      EXPECT_TRUE(read.done());
      EXPECT_EQ(bytes, written);
      EXPECT_EQ(read.bytesRead, c.size);
    } else {
      EXPECT_EQ(read.status, FileStatus::Failed);
      EXPECT_EQ(bytes, Bytes{9});
    }
  }
}

TEST_F(ReadWholeFileTest, WhatIsNoPlainFileIsNotOpened) {
  std::vector<std::pair<std::filesystem::path, std::string>> others{
      {dir_, "it is a folder, not a file"}, {dir_ / "none.vtl", "No such file or directory"}};
#ifndef _WIN32
  others.emplace_back("/dev/zero", "it is a device, not a file");
#endif
  for (const auto& [path, reason] : others) {
    Bytes bytes;
    const FileOutcome read = ReadWholeFile(path, bytes);
    EXPECT_EQ(read.status, FileStatus::NotOpened) << path;
    EXPECT_EQ(read.reason.english(), reason) << path;
  }
}

}  // namespace
