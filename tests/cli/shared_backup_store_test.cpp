// SPDX-License-Identifier: GPL-3.0-or-later
// Several vantrelprog-cli processes programming several simulated timers at
// once, all keeping their backups in one store that is full already.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "config/backup_store.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/tool_process.h"
#include "tests/test_images.h"

using namespace vantrel;
namespace fs = std::filesystem;

namespace {

constexpr int Timers = 4;
constexpr int Rounds = 8;

TimerImage RandomImage(std::mt19937& random) {
  TimerImage image;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    image.setByte(i, static_cast<std::uint8_t>(random()));
  }
  return image;
}

std::string TextOf(const fs::path& path) {
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

// The path after "Backup: " on its line, or empty.
fs::path BackupNamedIn(const std::string& err) {
  constexpr std::string_view Said = "Backup: ";
  const std::size_t at = err.find(Said);
  if (at == std::string::npos) {
    return {};
  }
  const std::size_t start = at + Said.size();
  return err.substr(start, err.find('\n', start) - start);
}

class SharedBackupStoreTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    for (const SimulatedTimer& timer : timers_) {
      ASSERT_TRUE(timer.started()) << timer.failure();
    }
  }

  // The store full with backups of an earlier year, each in its record.
  void fillStore() {
    fs::create_directories(backupFolder());
    std::string record;
    for (int i = 0; i < static_cast<int>(BackupStore::Kept); ++i) {
      char name[32];
      std::snprintf(name, sizeof(name), "2025-%02d-%02d_00-00-00.vtl", 1 + i / 28, 1 + i % 28);
      WriteBytes(backupFolder() / name, BytesOf(Patterned(static_cast<std::uint8_t>(i))));
      record += name + std::string("\n");
    }
    WriteBytes(backupFolder() / BackupStore::OrderFileName, {record.begin(), record.end()});
  }

  pid_t startProgram(int timer, const fs::path& file, const fs::path& err) {
    const int out = ::open("/dev/null", O_WRONLY);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t pid = StartProgram(
        {VANTREL_CLI_EXECUTABLE, "program", timers_[timer].devicePath(), file.string()},
        STDIN_FILENO, out, errFd);
    ::close(out);
    ::close(errFd);
    return pid;
  }

  // Made before the scratch folder notes the descriptors open.
  SimulatedTimer timers_[Timers];
};

// Each round every timer holds an image of its own, and a tool for each
// programs it with a file one byte away, all started together in an order
// the seed gives. Every backup a tool names exists, is named by no other
// tool, and holds what that tool's timer held, however the saves and the
// prunes of the others fell between its steps.
TEST_F(SharedBackupStoreTest, EveryBackupNamedHoldsItsOwnTimersImage) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  fillStore();
  std::vector<std::pair<fs::path, TimerImage>> named;
  for (int round = 0; round < Rounds; ++round) {
    std::vector<TimerImage> held;
    std::vector<int> order;
    for (int t = 0; t < Timers; ++t) {
      held.push_back(RandomImage(random));
      timers_[t].setEeprom(held.back());
      TimerImage wanted = held.back();
      const std::size_t changed = random() % TimerImage::Size;
      wanted.setByte(changed, static_cast<std::uint8_t>(wanted.byte(changed) ^ 1));
      WriteBytes(dir_ / ("timer" + std::to_string(t) + ".vtl"), BytesOf(wanted));
      order.push_back(t);
    }
    std::shuffle(order.begin(), order.end(), random);
    std::vector<pid_t> tools(Timers);
    for (const int t : order) {
      tools[t] = startProgram(t, dir_ / ("timer" + std::to_string(t) + ".vtl"),
                              dir_ / ("err" + std::to_string(t) + ".txt"));
    }
    for (int t = 0; t < Timers; ++t) {
      SCOPED_TRACE("round " + std::to_string(round) + ", timer " + std::to_string(t));
      const int status = FinishProgram(tools[t]);
      const std::string err = TextOf(dir_ / ("err" + std::to_string(t) + ".txt"));
      ASSERT_EQ(status, 0) << err;
      const fs::path backup = BackupNamedIn(err);
      ASSERT_FALSE(backup.empty()) << err;
      named.emplace_back(backup, held[t]);
    }
  }
  std::set<fs::path> names;
  for (const auto& [backup, image] : named) {
    EXPECT_TRUE(names.insert(backup).second) << backup << " was named twice";
    EXPECT_EQ(ReadBytes(backup), BytesOf(image)) << backup;
  }
  EXPECT_EQ(BackupStore(backupFolder()).list().size(), BackupStore::Kept);
}

}  // namespace
