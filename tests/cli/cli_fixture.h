// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line_tool.h"
#include "sim/simulated_timer.h"
#include "tests/link/timer_link_fixture.h"
#include "tests/test_files.h"

namespace vantrel {

// Runs the tool's commands in the test process against a simulated timer and hands back the status
// and both streams as text. SetUp makes the scratch folder, redirects the data folder through the
// environment and then notes the open descriptors; TearDown compares against that note before it
// deletes both folders.
struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

// A scratch folder and a simulated timer for running the tool's commands,
// which must leave no descriptor open behind them, whatever happened.
class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(timer_.started()) << timer_.failure();
    // The random suffix keeps test processes running side by side out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("vantrel-cli-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    // Backups go to a data folder of the test's own, never the user's.
    dataHome_ = dir_;
    // Appends to the name without a separator, so "vantrel-cli-7" gets the sibling
    // "vantrel-cli-7-data" and backups never show up in filesInDir().
    dataHome_ += "-data";
    ::setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
    // Taken after the timer has started, so its own descriptors do not count as left open.
    descriptors_ = OpenDescriptors();
  }

  void TearDown() override {
    EXPECT_EQ(DescriptorsOpenedSince(descriptors_), std::vector<std::string>{});
    ::unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(dir_);
    std::filesystem::remove_all(dataHome_);
  }

  std::filesystem::path backupFolder() const { return dataHome_ / "VantrelProg" / "backups"; }

  // Each call builds a new tool, so nothing set on one carries over to the next.
  CommandRun run(const std::vector<std::string>& arguments, bool showProgress = false) {
    std::ostringstream out;
    std::ostringstream err;
    CommandLineTool tool(out, err, showProgress);
    const int status = tool.run(arguments);
    return {status, out.str(), err.str()};
  }

  std::filesystem::path put(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    WriteBytes(dir_ / name, bytes);
    return dir_ / name;
  }

  static std::vector<std::uint8_t> contents(const std::filesystem::path& path) {
    return ReadBytes(path);
  }

  // Bare names, not full paths, in no particular order: sort them before comparing with a list.
  std::vector<std::filesystem::path> filesInDir() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      files.push_back(entry.path().filename());
    }
    return files;
  }

  // Shorter than the default 1500 ms, so the timer gives up a broken-off exchange sooner.
  SimulatedTimer timer_{{.byteTimeout = std::chrono::milliseconds(300)}};
  std::filesystem::path dir_;
  std::filesystem::path dataHome_;
  DescriptorTable descriptors_;
};

}  // namespace vantrel
