// SPDX-License-Identifier: GPL-3.0-or-later
// How a backup is saved: under a name of its own, whole or not at all, never
// twice, in its place.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <thread>

#include "tests/config/backup_store_fixture.h"

#ifdef __linux__
#include "tests/file_size_limit.h"
#endif

using namespace vantrel;

#ifndef _WIN32
// A backups folder that is a link to a drive not there names the link and
// where it leads, rather than "File exists".
TEST_F(BackupStoreTest, AFolderThatIsADanglingLinkIsNamedAsSuch) {
  fs::create_directory_symlink(folder_ / "unplugged", folder_ / "backups");
  fs::path saved;
  const FileOutcome outcome = Save(folder_ / "backups", image_, TakenAt, saved);
  EXPECT_EQ(outcome.status, FileStatus::NotOpened);
  EXPECT_EQ(outcome.reason.english(), (folder_ / "backups").string() + " is a link to " +
                                          (folder_ / "unplugged").string() +
                                          ", which does not exist");
  EXPECT_TRUE(saved.empty());
}
#endif

#ifndef _WIN32
// The name is taken by a link to nowhere: a check for a file there finds
// none, and opening the name would create the link's target instead.
TEST_F(BackupStoreTest, ANameThatIsTakenIsNeverWrittenThrough) {
  const fs::path elsewhere = folder_.string() + "-elsewhere.vtl";
  fs::create_symlink(elsewhere, folder_ / "2026-11-30_00-53-20.vtl");
  fs::path saved;
  ASSERT_TRUE(Save(folder_, image_, TakenAt, saved).done());
  EXPECT_EQ(saved.filename(), "2026-11-30_00-53-20_2.vtl");
  EXPECT_FALSE(fs::exists(elsewhere));
  EXPECT_EQ(Contents(saved), BytesOf(image_));
}
#endif

// Tools started in the same second each get a backup of their own.
TEST_F(BackupStoreTest, SavesInTheSameSecondNeverShareAName) {
  constexpr int Savers = 4;
  constexpr int SavesEach = 10;
  std::vector<std::vector<fs::path>> saved(Savers);
  std::vector<std::thread> savers;
  for (int s = 0; s < Savers; ++s) {
    savers.emplace_back([&, s] {
      for (int i = 0; i < SavesEach; ++i) {
        fs::path path;
        if (Save(folder_, Patterned(static_cast<std::uint8_t>(s * SavesEach + i)), TakenAt, path)
                .done()) {
          saved[s].push_back(path);
        }
      }
    });
  }
  for (std::thread& saver : savers) {
    saver.join();
  }
  EXPECT_EQ(names().size(), static_cast<std::size_t>(Savers * SavesEach));
  for (int s = 0; s < Savers; ++s) {
    ASSERT_EQ(saved[s].size(), static_cast<std::size_t>(SavesEach));
    for (int i = 0; i < SavesEach; ++i) {
      EXPECT_EQ(Contents(saved[s][i]),
                BytesOf(Patterned(static_cast<std::uint8_t>(s * SavesEach + i))))
          << saved[s][i];
    }
  }
}

// The timer still holds what the newest backup holds: a second copy would
// only push an older, different backup out sooner. An image some older
// backup holds is kept again: the order tells what the timer held last.
// The newest backup made before another file (a review left unprogrammed)
// is not the answer either: its name would tell of the wrong file.
TEST_F(BackupStoreTest, TheImageTheNewestBackupHoldsIsNotKeptTwice) {
  const BackupStore store(folder_);
  const struct {
    const TimerImage& image;
    const char* madeFor;
    bool alreadyKept;
  } saves[] = {
      {image_, "glider.vtl", false}, {image_, "glider.vtl", true},  {image_, "short.vtl", false},
      {other_, "glider.vtl", false}, {image_, "glider.vtl", false},
  };
  std::vector<fs::path> expected;
  for (std::size_t i = 0; i < std::size(saves); ++i) {
    VersionStore::Kept kept;
    ASSERT_TRUE(store.save(saves[i].image, saves[i].madeFor, TakenAt + i * 1s, kept).done()) << i;
    EXPECT_EQ(kept.alreadyKept, saves[i].alreadyKept) << i;
    EXPECT_EQ(kept.path.filename().string().substr(0, kept.path.filename().string().find('_')),
              fs::path(saves[i].madeFor).stem().string())
        << i;
    EXPECT_EQ(Contents(kept.path), BytesOf(saves[i].image)) << i;
    if (!kept.alreadyKept) {
      expected.insert(expected.begin(), kept.path);
    }
  }
  EXPECT_EQ(store.list(), expected);
}

// "Which model was this?": the name tells the file programmed, whatever
// characters its name holds, next to backups named before that.
TEST_F(BackupStoreTest, ABackupIsNamedAfterItsFileBesideOldNames) {
  old("2026-02-01_00-00-00.vtl", 2h);
  old("2026-02-01_00-00-00_2.vtl", 1h);
  const BackupStore store(folder_);
  const struct {
    fs::path madeFor;
    fs::path name;
  } cases[] = {
      {"/models/glider.vtl", "glider_2026-11-30_00-53-20.vtl"},
      {fs::path(u8"relative/Höhe 3.VTL"), fs::path(u8"Höhe 3_2026-11-30_00-53-20.vtl")},
      {"/models/.hidden.vtl", "-hidden_2026-11-30_00-53-20.vtl"},
      {"/models/a:b*c.bin", "a-b-c.bin_2026-11-30_00-53-20.vtl"},
      {"/models/glider_2026-01-01_00-00-00.vtl",
       "glider_2026-01-01_00-00-00_2026-11-30_00-53-20.vtl"},
      {"/models/glider.vtl", "glider_2026-11-30_00-53-20_2.vtl"},
  };
  std::vector<fs::path> saved;
  std::uint8_t seed = 20;
  for (const auto& c : cases) {
    VersionStore::Kept kept;
    ASSERT_TRUE(store.save(Patterned(seed++), c.madeFor, TakenAt, kept).done()) << c.name;
    EXPECT_EQ(kept.path.filename(), c.name);
    EXPECT_TRUE(store.holds(kept.path)) << c.name;
    saved.insert(saved.begin(), kept.path);
  }
  saved.push_back(folder_ / "2026-02-01_00-00-00_2.vtl");
  saved.push_back(folder_ / "2026-02-01_00-00-00.vtl");
  EXPECT_EQ(store.list(), saved);
  EXPECT_TRUE(store.holds(folder_ / "2026-02-01_00-00-00_2.vtl"));
}

#ifdef __linux__
// A disk that fills up leaves no backup behind that holds less than the image.
TEST_F(BackupStoreTest, AFailedSaveLeavesNoFile) {
  fs::path saved;
  FileOutcome outcome;
  {
    const FileSizeLimit diskFullAfter(100);
    outcome = Save(folder_, image_, TakenAt, saved);
  }
  EXPECT_EQ(outcome.status, FileStatus::Failed);
  EXPECT_EQ(outcome.reason.english(), "File too large");
  EXPECT_TRUE(saved.empty());
  EXPECT_EQ(names(), std::vector<std::string>{});
}
#endif

#ifdef __linux__
// The disk fills up while the record of the order is written: the save
// fails with the reason and leaves the store exactly as it was, record and
// all; the next save, with room again, is kept, recorded and listed first.
TEST_F(BackupStoreTest, ASaveOnAFullDiskLeavesTheStoreAsItWasForTheNext) {
  const std::vector<std::string> before = fillRecorded(BackupStore::Kept);
  const Bytes record = Contents(folder_ / BackupStore::OrderFileName);
  const BackupStore store(folder_);
  VersionStore::Kept kept;
  FileOutcome outcome;
  {
    const FileSizeLimit diskFullAfter(record.size() + 5);
    outcome = store.save(image_, "a-rather-long-model-name.vtl", TakenAt, kept);
  }
  EXPECT_EQ(outcome.status, FileStatus::Failed);
  EXPECT_EQ(outcome.reason.english(), "cannot record the copy in " +
                                          (folder_ / BackupStore::OrderFileName).string() +
                                          ": File too large");
  EXPECT_TRUE(kept.path.empty());
  EXPECT_EQ(names(), before);
  EXPECT_EQ(Contents(folder_ / BackupStore::OrderFileName), record);

  ASSERT_TRUE(store.save(image_, "a-rather-long-model-name.vtl", TakenAt, kept).done());
  EXPECT_EQ(Contents(kept.path), BytesOf(image_));
  const std::vector<fs::path> listed = store.list();
  ASSERT_EQ(listed.size(), BackupStore::Kept);
  EXPECT_EQ(listed.front(), kept.path);
}
#endif

#ifndef _WIN32
struct LocationCase {
  const char* dataHome;  // nullptr: not set
  const char* home;
  const char* folder;
  const char* problem;
};

class BackupLocationTest : public ::testing::TestWithParam<LocationCase> {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    Put("XDG_DATA_HOME", saved_[0] ? saved_[0]->c_str() : nullptr);
    Put("HOME", saved_[1] ? saved_[1]->c_str() : nullptr);
  }
  static void Put(const char* name, const char* value) {
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }

  std::vector<std::optional<std::string>> saved_;
};

TEST_P(BackupLocationTest, LivesUnderTheDataHomeOrTheHomeFolder) {
  const LocationCase& c = GetParam();
  Put("XDG_DATA_HOME", c.dataHome);
  Put("HOME", c.home);
  const BackupStore::Location location = BackupStore::DefaultLocation();
  EXPECT_EQ(location.folder, c.folder);
  EXPECT_EQ(location.problem.english(), c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, BackupLocationTest,
    ::testing::Values(
        LocationCase{"/data/home", "/home/pilot", "/data/home/VantrelProg/backups", ""},
        LocationCase{"relative/data", "/home/pilot", "/home/pilot/.local/share/VantrelProg/backups",
                     ""},
        LocationCase{nullptr, "/home/pilot", "/home/pilot/.local/share/VantrelProg/backups", ""},
        LocationCase{"", "/home/pilot", "/home/pilot/.local/share/VantrelProg/backups", ""},
        LocationCase{nullptr, nullptr, "", "neither XDG_DATA_HOME nor HOME is set"},
        LocationCase{nullptr, "pilot", "",
                     "XDG_DATA_HOME is not set and HOME is a relative path (\"pilot\")"},
        LocationCase{"data", nullptr, "",
                     "XDG_DATA_HOME is a relative path (\"data\") and HOME is not set"}));
#endif
