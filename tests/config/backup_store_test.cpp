// SPDX-License-Identifier: GPL-3.0-or-later
// Which backups the store keeps and in what order it lists them, whatever
// the clock says and whatever else the folder holds.
#include "config/backup_store.h"

#include <gtest/gtest.h>

#include "tests/config/backup_store_fixture.h"

using namespace vantrel;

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
