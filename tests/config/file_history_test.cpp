// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/file_history.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#ifdef __linux__
#include "tests/file_size_limit.h"
#endif

using namespace vantrel;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using Bytes = std::vector<std::uint8_t>;

// 2026-11-30 00:53:20 UTC
const auto TakenAt = std::chrono::system_clock::from_time_t(1796000000);
constexpr auto Year = 24h * 365;

// What a file held before its n-th save; a length of its own each time,
// since a file is not always a whole image.
Bytes Content(int n) {
  Bytes bytes(static_cast<std::size_t>(100 + n * 13));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(n * 31 + i);
  }
  return bytes;
}

Bytes Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class FileHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ =
        fs::temp_directory_path() / ("vantrel-history-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_ / "models");
    file_ = root_ / "models" / "glider.vtl";
  }
  void TearDown() override { fs::remove_all(root_); }

  VersionStore::Kept keep(const Bytes& content, std::chrono::system_clock::time_point at,
                          const fs::path& file) {
    VersionStore::Kept kept;
    EXPECT_TRUE(history().keep(file, content, at, kept).done());
    return kept;
  }
  VersionStore::Kept keep(const Bytes& content, std::chrono::system_clock::time_point at) {
    return keep(content, at, file_);
  }
  FileHistory history() const { return FileHistory(root_ / "history"); }

  // Every file in the versions' folder but the record of the order and
  // its lock.
  std::vector<fs::path> filesIn(const fs::path& folder) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().filename() != VersionStore::OrderFileName &&
          entry.path().filename() != VersionStore::LockFileName) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  fs::path root_;
  fs::path file_;
};

}  // namespace

// The folder tells the file, the name the file and the time; a file of the
// same name elsewhere has versions of its own, and a second name for the
// same file (a link, "..") finds the same ones.
TEST_F(FileHistoryTest, EachFileHasItsOwnVersionsNamedAfterItAndTheTime) {
  const fs::path namesake = root_ / "spare" / "glider.vtl";
  fs::create_directories(namesake.parent_path());
  std::ofstream(file_) << "held";
  const VersionStore::Kept first = keep(Content(1), TakenAt);
  const VersionStore::Kept second = keep(Content(2), TakenAt);
  const VersionStore::Kept other = keep(Content(3), TakenAt, namesake);

  EXPECT_EQ(first.path.filename(), "glider_2026-11-30_00-53-20.vtl");
  EXPECT_EQ(second.path.filename(), "glider_2026-11-30_00-53-20_2.vtl");
  EXPECT_EQ(first.path.parent_path(), history().folderOf(file_));
  EXPECT_EQ(first.path.parent_path().filename().string().rfind("glider-", 0), 0u);
  EXPECT_NE(other.path.parent_path(), first.path.parent_path());
  EXPECT_EQ(history().versionsOf(file_), (std::vector<fs::path>{second.path, first.path}));
  EXPECT_EQ(history().versionsOf(namesake), std::vector<fs::path>{other.path});
  EXPECT_EQ(history().folderOf(root_ / "spare" / ".." / "models" / "glider.vtl"),
            history().folderOf(file_));
#ifndef _WIN32
  fs::create_symlink(file_, root_ / "link.vtl");
  EXPECT_EQ(history().folderOf(root_ / "link.vtl"), history().folderOf(file_));
#endif
  EXPECT_EQ(Contents(first.path), Content(1));
  EXPECT_EQ(Contents(other.path), Content(3));
}

// Saving twice without a change in between replaces the same content: one
// version of it is enough. Content an older version holds is kept again,
// since it is what the file held last.
TEST_F(FileHistoryTest, TheContentTheNewestVersionHoldsIsNotKeptTwice) {
  const VersionStore::Kept first = keep(Content(1), TakenAt);
  const VersionStore::Kept again = keep(Content(1), TakenAt + 1s);
  const VersionStore::Kept second = keep(Content(2), TakenAt + 2s);
  const VersionStore::Kept back = keep(Content(1), TakenAt + 3s);

  EXPECT_TRUE(again.alreadyKept);
  EXPECT_EQ(again.path, first.path);
  EXPECT_FALSE(second.alreadyKept);
  EXPECT_FALSE(back.alreadyKept);
  EXPECT_EQ(history().versionsOf(file_),
            (std::vector<fs::path>{back.path, second.path, first.path}));
  EXPECT_EQ(filesIn(history().folderOf(file_)).size(), 3u);
}

// The clock jumps a year ahead and back at every save: the newest 20 by the
// order they were kept stay, the one just kept first among them, whatever
// their names and times say; another file's versions are not counted.
TEST_F(FileHistoryTest, TheNewestTwentyStayWhateverTheClockSays) {
  const fs::path other = root_ / "models" / "tug.vtl";
  std::vector<VersionStore::Kept> otherKept;
  for (int n = 0; n < 3; ++n) {
    otherKept.push_back(keep(Content(100 + n), TakenAt + n * 1s, other));
  }
  std::vector<fs::path> kept;
  for (int n = 0; n < 30; ++n) {
    const auto at = TakenAt + (n % 2 == 0 ? Year : -Year) + n * 1s;
    const VersionStore::Kept version = keep(Content(n), at);
    ASSERT_FALSE(version.alreadyKept);
    kept.insert(kept.begin(), version.path);
    const std::vector<fs::path> listed = history().versionsOf(file_);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), version.path) << n;
    EXPECT_EQ(Contents(version.path), Content(n)) << n;
  }
  kept.resize(FileHistory::Kept);
  EXPECT_EQ(history().versionsOf(file_), kept);
  EXPECT_EQ(filesIn(history().folderOf(file_)).size(), FileHistory::Kept);
  EXPECT_EQ(Contents(kept.back()), Content(10));
  EXPECT_EQ(history().versionsOf(other).size(), 3u);
}

#ifdef __linux__
// A disk that fills up half-way leaves the versions there were as they
// were, and no part of the new one.
TEST_F(FileHistoryTest, AVersionIsKeptWholeOrNotAtAll) {
  const VersionStore::Kept first = keep(Content(1), TakenAt);
  VersionStore::Kept kept;
  FileOutcome outcome;
  {
    const FileSizeLimit diskFullAfter(100);
    outcome = history().keep(file_, Content(20), TakenAt + 1s, kept);
  }
  EXPECT_EQ(outcome.status, FileStatus::Failed);
  EXPECT_EQ(outcome.reason.english(), "File too large");
  EXPECT_TRUE(kept.path.empty());
  EXPECT_EQ(filesIn(history().folderOf(file_)), std::vector<fs::path>{first.path});
  EXPECT_EQ(Contents(first.path), Content(1));
}
#endif
