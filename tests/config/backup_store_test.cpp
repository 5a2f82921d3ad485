// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/backup_store.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/test_files.h"
#include "tests/test_images.h"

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

// A backup made for no file, as the window makes one before any file is open.
FileOutcome Save(const fs::path& folder, const TimerImage& image,
                 std::chrono::system_clock::time_point at, fs::path& saved) {
  VersionStore::Kept kept;
  const FileOutcome outcome = BackupStore(folder).save(image, {}, at, kept);
  saved = kept.path;
  return outcome;
}

class BackupStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() / ("vantrel-backups-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // An older backup, `age` before now by its file time, whatever its name says.
  fs::path old(const std::string& name, fs::file_time_type::duration age) {
    const fs::path path = folder_ / name;
    std::ofstream(path) << "old";
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
    return path;
  }

  static std::string Named(int day, int hour) {
    char name[32];
    std::snprintf(name, sizeof(name), "2026-02-%02d_%02d-00-00.vtl", day, hour);
    return name;
  }

  // Every file in the folder but the store's record and its lock.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path().filename() != BackupStore::OrderFileName &&
          entry.path().filename() != VersionStore::LockFileName) {
        found.push_back(entry.path().filename().string());
      }
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  // `count` backups, each in the store's record, the oldest first; their
  // names.
  std::vector<std::string> fillRecorded(std::size_t count) {
    std::vector<std::string> filled;
    std::string record;
    for (std::size_t i = 0; i < count; ++i) {
      filled.push_back(Named(1 + static_cast<int>(i % 28), static_cast<int>(i / 28)));
      old(filled.back(), 1h);
      record += filled.back() + '\n';
    }
    WriteBytes(folder_ / BackupStore::OrderFileName, {record.begin(), record.end()});
    std::sort(filled.begin(), filled.end());
    return filled;
  }

  static Bytes Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  fs::path folder_;
  const TimerImage image_ = Patterned(5);
  const TimerImage other_ = Patterned(6);
};

}  // namespace

TEST_F(BackupStoreTest, KeepsTheNewestHundredAndNeverOverwrites) {
  int hoursAgo = 112;
  for (int day = 1; day <= 28; ++day) {
    for (int hour = 0; hour < 4; ++hour) {
      old(Named(day, hour), std::chrono::hours(hoursAgo--));
    }
  }
  std::ofstream(folder_ / "notes.txt") << "mine";
  fs::path first;
  fs::path second;
  ASSERT_TRUE(Save(folder_, image_, TakenAt, first).done());
  ASSERT_TRUE(Save(folder_, other_, TakenAt, second).done());

  EXPECT_EQ(first.filename(), "2026-11-30_00-53-20.vtl");
  EXPECT_EQ(second.filename(), "2026-11-30_00-53-20_2.vtl");
  const std::vector<std::string> kept = names();
  ASSERT_EQ(kept.size(), BackupStore::Kept + 1);
  EXPECT_EQ(kept.front(), "2026-02-04_02-00-00.vtl");
  EXPECT_EQ(kept.back(), "notes.txt");
  EXPECT_EQ(Contents(first), BytesOf(image_));
  EXPECT_EQ(Contents(second), BytesOf(other_));
}

// A flat clock battery, a clock set back: every backup already there is
// "newer" than now, by its name and by its file time. Neither counts: the
// store's own record of the order does, so the backups just saved stay and
// come first, and of those it has no record of, the oldest name goes.
TEST_F(BackupStoreTest, TheNewestStayWhateverTheClockSays) {
  for (int i = 0; i < 100; ++i) {
    old(Named(1 + i % 28, i / 28), -std::chrono::hours(24 * 365 - i));
  }
  const fs::path oldestByName = folder_ / Named(1, 0);
  const fs::path oldestByTime = folder_ / Named(1 + 99 % 28, 99 / 28);
  std::vector<fs::path> saved(3);
  ASSERT_TRUE(Save(folder_, image_, TakenAt, saved[0]).done());
  ASSERT_TRUE(Save(folder_, other_, TakenAt - 24h * 365 * 10, saved[1]).done());
  ASSERT_TRUE(Save(folder_, image_, TakenAt - 24h * 365 * 20, saved[2]).done());

  EXPECT_EQ(saved[1].filename(), "2016-12-02_00-53-20.vtl");
  const std::vector<fs::path> listed = BackupStore(folder_).list();
  ASSERT_EQ(listed.size(), BackupStore::Kept);
  EXPECT_EQ(std::vector(listed.begin(), listed.begin() + 3),
            (std::vector<fs::path>{saved[2], saved[1], saved[0]}));
  EXPECT_EQ(Contents(saved[2]), BytesOf(image_));
  EXPECT_FALSE(fs::exists(oldestByName));
  EXPECT_TRUE(fs::exists(oldestByTime));
}

// Within one second "_10" came after "_2", and a plain name before both;
// backups the store has no record of come after every recorded one.
TEST_F(BackupStoreTest, ListsInTheOrderSavedThenByName) {
  old(Named(1, 0), -3h);
  old(Named(2, 0), 1h);
  old("2026-02-01_00-00-00_10.vtl", 1h);
  old("2026-02-01_00-00-00_2.vtl", -5h);
  std::vector<fs::path> sameSecond;
  for (int i = 0; i < 11; ++i) {
    sameSecond.emplace_back();
    ASSERT_TRUE(
        Save(folder_, Patterned(static_cast<std::uint8_t>(i)), TakenAt, sameSecond.back()).done());
  }
  const auto when = fs::file_time_type::clock::now() - 2h;
  for (const fs::path& path : sameSecond) {
    fs::last_write_time(path, when);
  }
  std::vector<fs::path> expected(sameSecond.rbegin(), sameSecond.rend());
  for (const char* name : {"2026-02-02_00-00-00.vtl", "2026-02-01_00-00-00_10.vtl",
                           "2026-02-01_00-00-00_2.vtl", "2026-02-01_00-00-00.vtl"}) {
    expected.push_back(folder_ / name);
  }
  EXPECT_EQ(BackupStore(folder_).list(), expected);
  EXPECT_EQ(sameSecond.back().filename(), "2026-11-30_00-53-20_11.vtl");
}

#ifndef _WIN32
// A backups folder that is a link to a drive not there names the link and
// where it leads, rather than "File exists".
TEST_F(BackupStoreTest, AFolderThatIsADanglingLinkIsNamedAsSuch) {
  fs::create_directory_symlink(folder_ / "unplugged", folder_ / "backups");
  fs::path saved;
  const FileOutcome outcome = Save(folder_ / "backups", image_, TakenAt, saved);
  EXPECT_EQ(outcome.status, FileStatus::NotOpened);
  EXPECT_EQ(outcome.reason, (folder_ / "backups").string() + " is a link to " +
                                (folder_ / "unplugged").string() + ", which does not exist");
  EXPECT_TRUE(saved.empty());
}
#endif

// Other files in the folder are the user's, whatever their age.
TEST_F(BackupStoreTest, OnlyBackupsAreListedOrPruned) {
  const std::vector<std::string> others{"notes.txt", "2026-02-01_00-00-00.vtl.bak",
                                        "2026-02-01_00-00-00_.vtl", "2026-02-01_00-00-00_x.vtl",
                                        "2026-2-01_00-00-00.vtl"};
  for (const std::string& name : others) {
    old(name, 24h * 1000);
  }
  fs::create_directory(folder_ / "2026-02-01_00-00-01.vtl");
  for (int i = 0; i < 101; ++i) {
    old(Named(1 + i % 28, i / 28), std::chrono::minutes(1 + i));
  }
  fs::path saved;
  ASSERT_TRUE(Save(folder_, image_, TakenAt, saved).done());
  for (const std::string& name : others) {
    EXPECT_TRUE(fs::exists(folder_ / name)) << name;
  }
  EXPECT_TRUE(fs::is_directory(folder_ / "2026-02-01_00-00-01.vtl"));
  const std::vector<fs::path> listed = BackupStore(folder_).list();
  ASSERT_EQ(listed.size(), BackupStore::Kept);
  EXPECT_EQ(listed.front(), saved);
}

// A file is one of the backups by its name and its folder, however the
// folder is written, whether or not the file exists yet.
TEST_F(BackupStoreTest, HoldsWhatCarriesABackupNameInItsFolder) {
  const BackupStore store(folder_);
  fs::create_directories(folder_ / "sub");
  const fs::path roundabout = folder_ / "sub" / ".." / Named(1, 0);
  for (const fs::path& file :
       {folder_ / Named(1, 0), folder_ / "2026-02-01_00-00-00_7.vtl", roundabout}) {
    EXPECT_TRUE(store.holds(file)) << file;
  }
  const fs::path startedIn = fs::current_path();
  fs::current_path(folder_ / "sub");
  EXPECT_TRUE(store.holds(fs::path("..") / Named(1, 0)));
  fs::current_path(startedIn);
  for (const fs::path& file :
       {folder_ / "notes.vtl", folder_ / "2026-02-01_00-00-00_x.vtl", folder_ / "sub" / Named(1, 0),
        fs::path(folder_.string() + "-other") / Named(1, 0), fs::path(Named(1, 0)), fs::path()}) {
    EXPECT_FALSE(store.holds(file)) << file;
  }
  EXPECT_FALSE(BackupStore(folder_ / "missing").holds(folder_ / "missing" / Named(1, 0)));
}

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
  EXPECT_EQ(outcome.reason, "File too large");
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
  EXPECT_EQ(outcome.reason, "cannot record the copy in " +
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

// What an older run left: a record that names every copy it ever saved,
// most of them long gone, and ends in half a line. The half line counts for
// nothing, and the next save's record names only the copies it keeps.
TEST_F(BackupStoreTest, TheRecordNamesOnlyTheCopiesKeptAndNoHalfLine) {
  const std::vector<std::string> kept = fillRecorded(3);
  std::string record;
  for (int i = 0; i < 10000; ++i) {
    record += "2024-01-01_00-00-00_" + std::to_string(i + 2) + ".vtl\n";
  }
  for (const std::string& name : kept) {
    record += name + '\n';
  }
  const fs::path halfNamed = old("2025-01-01_00-00-00.vtl", 1h);
  record += halfNamed.filename().string();
  WriteBytes(folder_ / BackupStore::OrderFileName, {record.begin(), record.end()});
  EXPECT_EQ(BackupStore(folder_).list().back(), halfNamed);

  fs::path saved;
  ASSERT_TRUE(Save(folder_, image_, TakenAt, saved).done());
  const Bytes written = Contents(folder_ / BackupStore::OrderFileName);
  ASSERT_LT(written.size(), 1000u);
  EXPECT_EQ(std::string(written.begin(), written.end()),
            kept[0] + '\n' + kept[1] + '\n' + kept[2] + '\n' + saved.filename().string() + '\n');
}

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
  EXPECT_EQ(location.problem, c.problem);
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
