// SPDX-License-Identifier: GPL-3.0-or-later
// FILE is a plain file or a link to one; anything else is refused with its
// reason before the timer is touched.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/cli/cli_fixture.h"
#include "tests/test_images.h"

using namespace vantrel;
using Bytes = std::vector<std::uint8_t>;

namespace {

class FileArgumentTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    image_ = put("image.vtl", BytesOf(Patterned(4))).string();
    fifo_ = (dir_ / "pipe.vtl").string();
    ASSERT_EQ(::mkfifo(fifo_.c_str(), 0600), 0);
    // Held open both ways and holding a whole image: a tool that reads the
    // pipe gets an image at once instead of hanging the test.
    fifoHolder_ = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fifoHolder_, 0);
    const Bytes bytes = BytesOf(Patterned(8));
    ASSERT_EQ(::write(fifoHolder_, bytes.data(), bytes.size()), 384);
  }
  void TearDown() override {
    ::close(fifoHolder_);
    CliTest::TearDown();
  }

  // Every command that takes FILE, with `name` in its place.
  std::vector<std::vector<std::string>> commandsWith(const std::string& name) const {
    return {{"program", timer_.devicePath(), name},
            {"verify", timer_.devicePath(), name},
            {"show", name},
            {"diff", image_, name},
            {"diff", name, image_}};
  }

  std::string image_;
  std::string fifo_;
  int fifoHolder_ = -1;
};

TEST_F(FileArgumentTest, WhatIsNotAPlainFileIsRefusedBeforeTheTimerIsTouched) {
  const std::pair<std::string, std::string> others[] = {
      {"/dev/zero", "it is a device, not a file"},
      {fifo_, "it is a named pipe, not a file"},
      {dir_.string(), "it is a folder, not a file"}};
  const TimerImage before = timer_.eeprom();
  for (const auto& [name, reason] : others) {
    for (const std::vector<std::string>& command : commandsWith(name)) {
      const CommandRun result = run(command);
      EXPECT_EQ(result.status, 2) << command[0] << " " << name;
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err, "Cannot open " + name + ": " + reason + "\n") << command[0];
    }
  }
  EXPECT_TRUE(timer_.receivedBytes().empty());
  EXPECT_EQ(timer_.eeprom(), before);
}

TEST_F(FileArgumentTest, ALinkToAPlainFileIsTheFile) {
  const auto link = dir_ / "link.vtl";
  std::filesystem::create_symlink(image_, link);
  const CommandRun shown = run({"show", link.string()});
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.out, run({"show", image_}).out);
  EXPECT_EQ(run({"diff", link.string(), image_}).status, 0);
}

// The check comes before the read, so that a read is never lost for want
// of a place to keep it.
TEST_F(FileArgumentTest, ReadChecksItsTargetBeforeReadingTheTimer) {
  const std::pair<std::string, std::string> targets[] = {
      {"/dev/null", "it is a device, not a file"},
      {fifo_, "it is a named pipe, not a file"},
      {dir_.string(), "it is a folder, not a file"},
      {(dir_ / "no-folder" / "x.vtl").string(), "No such file or directory"},
      {(std::filesystem::path(image_) / "x.vtl").string(), "Not a directory"},
      {(dir_ / "dangling.vtl").string(), "No such file or directory"},
      {(dir_ / "loop.vtl").string(), "Too many levels of symbolic links"},
      {(dir_ / (std::string(252, 'r') + ".vtl")).string(), "File name too long"},
      {"", "no file name is given"},
      {(dir_ / "folder/").string(), "it is a folder, not a file"},
      {(backupFolder() / "2026-12-14_08-13-27.vtl").string(),
       "it is a backup of the timer's image; name a file of your own"},
      {(dir_ / "to-backup.vtl").string(),
       "it is a backup of the timer's image; name a file of your own"}};
  std::filesystem::create_symlink(dir_ / "missing" / "x.vtl", dir_ / "dangling.vtl");
  std::filesystem::create_symlink(dir_ / "loop.vtl", dir_ / "loop.vtl");
  std::filesystem::create_directories(dir_ / "folder");
  std::filesystem::create_directories(backupFolder());
  WriteBytes(backupFolder() / "2026-12-14_08-13-27.vtl", BytesOf(Patterned(5)));
  std::filesystem::create_symlink(backupFolder() / "2026-12-14_08-13-27.vtl",
                                  dir_ / "to-backup.vtl");
  for (const auto& [name, reason] : targets) {
    const CommandRun result = run({"read", timer_.devicePath(), name});
    EXPECT_EQ(result.status, 2) << name;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Cannot write " + name + ": " + reason + "; the timer was not read\n");
  }
  EXPECT_TRUE(timer_.receivedBytes().empty());
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_EQ(contents(image_), BytesOf(Patterned(4)));
  EXPECT_EQ(contents(backupFolder() / "2026-12-14_08-13-27.vtl"), BytesOf(Patterned(5)));
}

// Only a whole image is compared, programmed or listed: a short file would
// have the rest made up, and an empty one would pass for the defaults. The length is
// what the read found; a file of the kernel's says 4096 bytes to stat and
// holds a few.
TEST_F(FileArgumentTest, AShortFileIsRefusedByEveryCommandThatUsesTheTimersImage) {
  const std::string sysfs = "/sys/devices/system/cpu/online";
  std::vector<std::pair<std::string, std::size_t>> shortFiles{
      {put("empty.vtl", {}).string(), 0}, {put("short.vtl", Bytes(383, 7)).string(), 383}};
  if (std::filesystem::is_regular_file(sysfs) && std::filesystem::file_size(sysfs) > 384) {
    shortFiles.emplace_back(sysfs, contents(sysfs).size());
  }
  for (const auto& [name, size] : shortFiles) {
    for (std::vector<std::string> command : commandsWith(name)) {
      const CommandRun result = run(command);
      const std::string verb = command[0] == "program" ? "programmed"
                               : command[0] == "show"  ? "listed"
                                                       : "compared";
      EXPECT_EQ(result.status, 2) << command[0] << " " << name;
      EXPECT_EQ(result.out, "") << command[0];
      EXPECT_EQ(result.err, name + " holds " + std::to_string(size) +
                                " bytes; a configuration holds 384; nothing was " + verb + "\n");
    }
  }
  EXPECT_TRUE(timer_.receivedBytes().empty());
}

TEST_F(FileArgumentTest, ReadTakesTheLongestValidName) {
  const auto file = dir_ / (std::string(251, 'r') + ".vtl");
  timer_.setEeprom(Patterned(6));
  const CommandRun result = run({"read", timer_.devicePath(), file.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(contents(file), BytesOf(Patterned(6)));
}

}  // namespace
