// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/image_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <vector>

#include "tests/test_files.h"

#ifdef __linux__
#include "tests/file_size_limit.h"
#endif

using namespace vantrel;
namespace fs = std::filesystem;

namespace {

// Reads and writes timer images as files in a temporary folder that is made for each test and
// removed after it. The files start out with a byte pattern that depends on a seed, so old file
// content can be told from the image. The tests pin down which bytes a call may touch: a read or
// write covers at most the image's length, and creating a file empties it. A failed read must
// leave the image alone, and a failed write the file.
std::vector<std::uint8_t> pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  }
  return bytes;
}

class ImageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random suffix keeps test processes that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("vantrel-file-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    image_.applyLimitDefaults();
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path put(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    WriteBytes(dir_ / name, bytes);
    return dir_ / name;
  }
  static std::vector<std::uint8_t> contents(const fs::path& path) { return ReadBytes(path); }

  fs::path dir_;
  TimerImage image_;
};

}  // namespace

TEST_F(ImageFileTest, AShortFileReplacesOnlyItsLength) {
  const TimerImage before = image_;
  const auto bytes = pattern(10, 100);
  const FileOutcome read = ReadImageFile(image_, put("short.vtl", bytes));
  ASSERT_TRUE(read.done());
  EXPECT_EQ(read.bytesRead, 10u);
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    // Bytes 0 to 9 come from the file; 10 to 383 keep what the image held before the read.
    ASSERT_EQ(image_.byte(i), i < 10 ? bytes[i] : before.byte(i)) << i;
  }
}

TEST_F(ImageFileTest, ALongFileGivesItsFirst384Bytes) {
  const auto bytes = pattern(500, 3);
  const FileOutcome read = ReadImageFile(image_, put("long.vtl", bytes));
  ASSERT_TRUE(read.done());
  EXPECT_EQ(read.bytesRead, TimerImage::Size);
  EXPECT_TRUE(std::equal(image_.bytes().begin(), image_.bytes().end(), bytes.begin()));
}

TEST_F(ImageFileTest, WritingOverALongerFileKeepsItsTail) {
  const auto old = pattern(500, 9);
  const fs::path path = put("long.vtl", old);
  ASSERT_TRUE(WriteImageFile(image_, path).done());
  const auto now = contents(path);
  // Asserted first because the comparisons below run through the file's bytes without checking
  // where they end.
  ASSERT_EQ(now.size(), 500u);
  EXPECT_TRUE(std::equal(image_.bytes().begin(), image_.bytes().end(), now.begin()));
  EXPECT_TRUE(std::equal(now.begin() + 384, now.end(), old.begin() + 384));
}

TEST_F(ImageFileTest, CreateThenWriteGivesExactlyTheImage) {
  const fs::path path = put("existing.vtl", pattern(500, 1));
  // Creating cuts the existing file down to nothing. Without this step the write would leave the
  // old bytes 384 to 499 behind the image.
  ASSERT_TRUE(CreateImageFile(path).done());
  EXPECT_EQ(fs::file_size(path), 0u);
  ASSERT_TRUE(WriteImageFile(image_, path).done());
  const auto now = contents(path);
  ASSERT_EQ(now.size(), TimerImage::Size);
  EXPECT_TRUE(std::equal(now.begin(), now.end(), image_.bytes().begin()));

  TimerImage readBack;
  ASSERT_TRUE(ReadImageFile(readBack, path).done());
  EXPECT_EQ(readBack, image_);
}

TEST_F(ImageFileTest, NamesThatDoNotOpenAreReportedAsNotOpened) {
  const fs::path regular = put("plain.vtl", pattern(10, 0));
  const fs::path cases[] = {dir_ / "missing.vtl", dir_, regular / "inside.vtl"};
  for (const fs::path& path : cases) {
    const TimerImage before = image_;
    const FileOutcome read = ReadImageFile(image_, path);
    EXPECT_EQ(read.status, FileStatus::NotOpened) << path;
    EXPECT_FALSE(read.reason.empty()) << path;  // a folder too says why
    EXPECT_EQ(image_, before);
    EXPECT_EQ(WriteImageFile(image_, path).status, FileStatus::NotOpened) << path;
  }
  EXPECT_FALSE(fs::exists(dir_ / "missing.vtl"));
  EXPECT_EQ(CreateImageFile(dir_).status, FileStatus::NotOpened);
  EXPECT_EQ(CreateImageFile(dir_).reason.english(), SystemReason(EISDIR));
  EXPECT_EQ(CreateImageFile(regular / "inside.vtl").status, FileStatus::NotOpened);
}

#ifdef __linux__
TEST_F(ImageFileTest, AFailedReadOfAnOpenedFileIsAFailureAndChangesNothing) {
  // Reading the process's own memory file from offset 0 opens but fails.
  const TimerImage before = image_;
  const FileOutcome outcome = ReadImageFile(image_, "/proc/self/mem");
  EXPECT_EQ(outcome.status, FileStatus::Failed);
  EXPECT_FALSE(outcome.reason.empty());
  EXPECT_EQ(image_, before);
}

TEST_F(ImageFileTest, AFullDiskIsAFailureOfItsOwnAndLeavesTheFileAsItWas) {
  const auto old = pattern(500, 9);
  const fs::path path = put("long.vtl", old);
  FileOutcome outcome;
  {
    const FileSizeLimit diskFullAfter(100);
    outcome = WriteImageFile(image_, path);
  }
  EXPECT_EQ(outcome.status, FileStatus::Failed);
  EXPECT_EQ(outcome.reason.english(), "File too large");
  EXPECT_EQ(contents(path), old);
}
#endif
