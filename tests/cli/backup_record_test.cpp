// SPDX-License-Identifier: GPL-3.0-or-later
// Programming a simulated timer while the record of the backups' order is
// in trouble: a disk that fills up while it is written, something that is
// no record in its place.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "config/backup_store.h"
#include "link/serial_port.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/tool_process.h"
#include "tests/file_size_limit.h"
#include "tests/test_images.h"

using namespace vantrel;
namespace fs = std::filesystem;

namespace {

class BackupRecordTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    timer_.setEeprom(held_);
    TimerImage wanted = held_;
    wanted.setByte(ImageOffset::soundFlag,
                   static_cast<std::uint8_t>(held_.byte(ImageOffset::soundFlag) ^ 1));
    file_ = put("a-rather-long-model-name.vtl", BytesOf(wanted));
    fs::create_directories(backupFolder());
  }

  fs::path record() const { return backupFolder() / BackupStore::OrderFileName; }

  // Only the read for the backup reached the timer.
  void expectTimerUntouched() const {
    ASSERT_TRUE(timer_.waitUntilIdle(std::chrono::milliseconds(2000)));
    EXPECT_EQ(timer_.eeprom(), held_);
    for (const SimulatedExchange& exchange : timer_.exchanges()) {
      EXPECT_EQ(exchange.command, 'r');
    }
  }

  const TimerImage held_ = Patterned(11);
  fs::path file_;
};

// The store is full, each backup in its record; the disk fills up while the
// record is written. Nothing reaches the timer, and the next program, with
// room again, keeps its backup: it is there, first, and holds what the
// timer held.
TEST_F(BackupRecordTest, AfterAFullDiskTheNextBackupIsKept) {
  std::string lines;
  for (int i = 0; i < static_cast<int>(BackupStore::Kept); ++i) {
    const std::string name = "2025-01-01_00-00-00_" + std::to_string(i + 2) + ".vtl";
    WriteBytes(backupFolder() / name, BytesOf(Patterned(static_cast<std::uint8_t>(i))));
    lines += name + '\n';
  }
  WriteBytes(record(), {lines.begin(), lines.end()});
  CommandRun full;
  {
    const FileSizeLimit diskFullAfter(lines.size() + 5);
    full = run({"program", timer_.devicePath(), file_.string()});
  }
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "Cannot keep the backup in " + backupFolder().string() +
                          ": cannot record the copy in " + record().string() +
                          ": File too large; nothing was written (--no-backup programs without "
                          "one)\n");
  expectTimerUntouched();

  const CommandRun withRoom = run({"program", timer_.devicePath(), file_.string()});
  ASSERT_EQ(withRoom.status, 0) << withRoom.err;
  const std::string said = "Backup: ";
  ASSERT_EQ(withRoom.err.rfind(said, 0), 0u) << withRoom.err;
  const fs::path backup = withRoom.err.substr(said.size(), withRoom.err.find('\n') - said.size());
  EXPECT_EQ(ReadBytes(backup), BytesOf(held_));
  const std::vector<fs::path> listed = BackupStore(backupFolder()).list();
  ASSERT_EQ(listed.size(), BackupStore::Kept);
  EXPECT_EQ(listed.front(), backup);
}

struct NoRecordCase {
  const char* name;
  void (*make)(const fs::path&);
  const char* why;
};

void PrintTo(const NoRecordCase& c, std::ostream* out) {
  *out << c.name;
}

class NoRecordTest : public BackupRecordTest, public ::testing::WithParamInterface<NoRecordCase> {};

// A pipe would hold the reading tool, with the port open, until someone
// wrote into it; a device that never ends would fill its memory. The tool
// names what is there instead, and the port is free again at once.
TEST_P(NoRecordTest, SomethingElseInTheRecordsPlaceIsNamedNotRead) {
  GetParam().make(record());
  const int out = ::open("/dev/null", O_WRONLY);
  const int err = ::open((dir_ / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const pid_t pid =
      StartProgram({VANTREL_CLI_EXECUTABLE, "program", timer_.devicePath(), file_.string()},
                   STDIN_FILENO, out, err);
  ::close(out);
  ::close(err);
  EXPECT_EQ(FinishProgram(pid, std::chrono::seconds(10)), 1);
  const std::vector<std::uint8_t> said = ReadBytes(dir_ / "err.txt");
  EXPECT_EQ(std::string(said.begin(), said.end()),
            "Cannot keep the backup in " + backupFolder().string() + ": " + record().string() +
                ": " + GetParam().why +
                "; nothing was written (--no-backup programs without one)\n");
  expectTimerUntouched();
  SerialPort port;
  EXPECT_TRUE(port.open(timer_.devicePath()).opened);
}

INSTANTIATE_TEST_SUITE_P(Record, NoRecordTest,
                         ::testing::Values(NoRecordCase{"Pipe",
                                                        [](const fs::path& path) {
                                                          ::mkfifo(path.c_str(), 0600);
                                                        },
                                                        "it is a named pipe, not a file"},
                                           NoRecordCase{"LinkToAnEndlessDevice",
                                                        [](const fs::path& path) {
                                                          fs::create_symlink("/dev/zero", path);
                                                        },
                                                        "it is a device, not a file"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
