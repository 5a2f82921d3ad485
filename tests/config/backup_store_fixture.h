// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "config/backup_store.h"
#include "tests/test_files.h"
#include "tests/test_images.h"

// A backups folder of its own for each test, and ways to fill it with
// backups older runs left.
namespace vantrel {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using Bytes = std::vector<std::uint8_t>;

// 2026-11-30 00:53:20 UTC
inline const auto TakenAt = std::chrono::system_clock::from_time_t(1796000000);

// A backup made for no file, as the window makes one before any file is open.
inline FileOutcome Save(const fs::path& folder, const TimerImage& image,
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

}  // namespace vantrel
