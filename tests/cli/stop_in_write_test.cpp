// SPDX-License-Identifier: GPL-3.0-or-later
// A stop signal while the tool writes: the timer cannot be told to drop a
// write frame, so the block being written is finished first, and the next
// program's command reaches the timer as a command, not as data.

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>

#include "config/backup_store.h"
#include "link/changed_blocks.h"
#include "link/serial_port.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/tool_process.h"
#include "tests/keeper_process.h"
#include "tests/test_images.h"

using namespace vantrel;

namespace {

class StopInWriteTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    ASSERT_TRUE(patientTimer_.started());
    before_ = Patterned(1);
    wanted_ = before_;
    // Two blocks far apart: 50 bytes, then 10.
    for (std::size_t i = 10; i < 60; ++i) {
      wanted_.setByte(i, static_cast<std::uint8_t>(before_.byte(i) ^ 0x5a));
    }
    for (std::size_t i = 300; i < 310; ++i) {
      wanted_.setByte(i, static_cast<std::uint8_t>(before_.byte(i) ^ 0xa5));
    }
    ASSERT_EQ(ChangedBlocks(before_, wanted_).size(), 2u);
    patientTimer_.setEeprom(before_);
    file_ = put("wanted.vtl", BytesOf(wanted_));
  }

  std::string err() const {
    const auto bytes = contents(dir_ / "stderr.txt");
    return {bytes.begin(), bytes.end()};
  }

  pid_t startTool(const std::vector<std::string>& arguments, int user = -1) {
    std::vector<std::string> words{VANTREL_CLI_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const int out = ::open("/dev/null", O_WRONLY);
    const int err = ::open((dir_ / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t pid = StartProgram(words, STDIN_FILENO, out, err, user);
    ::close(out);
    ::close(err);
    return pid;
  }

  // Once `count` data bytes of the first block have reached the timer.
  bool waitForDataBytes(std::size_t heard, std::size_t count) {
    // The backup's read sends the command and its frame, 5 bytes; the first
    // write as many before its data.
    return patientTimer_.waitFor(
        [&] { return patientTimer_.receivedBytes().size() >= heard + 10 + count; },
        std::chrono::seconds(20));
  }

  // Unlike the fixture's, this timer waits for a frame's next byte as long
  // as the real one, so a frame left open would take the next command.
  SimulatedTimer patientTimer_{{}};
  TimerImage before_;
  TimerImage wanted_;
  std::filesystem::path file_;
};

TEST_F(StopInWriteTest, AStopFinishesTheBlockAndTheNextCommandIsTakenAsOne) {
  for (const auto& [signal, status] : {std::pair{SIGINT, 130}, std::pair{SIGQUIT, 131}}) {
    SCOPED_TRACE(signal);
    patientTimer_.setEeprom(before_);
    const std::size_t heard = patientTimer_.receivedBytes().size();
    const pid_t pid = startTool({"program", patientTimer_.devicePath(), file_.string()});
    ASSERT_TRUE(waitForDataBytes(heard, 5));
    ::kill(pid, signal);
    EXPECT_EQ(FinishProgram(pid), status);
    EXPECT_NE(err().find("stopping after this block…\n"), std::string::npos) << err();
    EXPECT_NE(err().find(": the timer holds a partly written image (50 of 60 bytes written)\n"),
              std::string::npos)
        << err();

    // At once, as a user who runs verify next would.
    const pid_t verify = startTool({"verify", patientTimer_.devicePath(), file_.string()});
    EXPECT_EQ(FinishProgram(verify), 1) << err();
    ASSERT_TRUE(patientTimer_.waitUntilIdle(std::chrono::milliseconds(5000)));
    const TimerImage held = patientTimer_.eeprom();
    for (std::size_t i = 0; i < TimerImage::Size; ++i) {
      ASSERT_EQ(held.byte(i), i < 60 ? wanted_.byte(i) : before_.byte(i)) << i;
    }
    // The exclusive flag went with the port.
    const int probe = ::open(patientTimer_.devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(probe, 0);
    int exclusive = -1;
    EXPECT_EQ(::ioctl(probe, TIOCGEXCL, &exclusive), 0);
    ::close(probe);
    EXPECT_EQ(exclusive, 0);
  }
}

// Whoever insists is obeyed, and told what that leaves behind.
TEST_F(StopInWriteTest, ASecondStopEndsInsideTheBlockAndSaysTheTimerMustBeRestarted) {
  const std::size_t heard = patientTimer_.receivedBytes().size();
  const pid_t pid =
      startTool({"program", patientTimer_.devicePath(), file_.string(), "--no-backup"});
  ASSERT_TRUE(waitForDataBytes(heard, 5));
  ::kill(pid, SIGINT);
  ASSERT_TRUE(Eventually([&] { return err().find("this block") != std::string::npos; },
                         std::chrono::seconds(5)));
  ::kill(pid, SIGINT);
  EXPECT_EQ(FinishProgram(pid), 130);
  EXPECT_NE(err().find("Stopped by SIGINT: the timer holds a partly written image ("),
            std::string::npos)
      << err();
  EXPECT_NE(err().find(" bytes written) and is waiting inside a write: switch the timer off and "
                       "on before the next command\n"),
            std::string::npos)
      << err();
  ASSERT_TRUE(patientTimer_.waitUntilIdle(std::chrono::milliseconds(5000)));
  EXPECT_NE(patientTimer_.eeprom().byte(59), wanted_.byte(59));
}

// What the terminal says of its exclusive flag, or -1 when it cannot be
// opened to ask: a plain user is refused while the flag is set.
int ExclusiveFlag(const std::string& device) {
  const int probe = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (probe < 0) {
    return -1;
  }
  int exclusive = -1;
  ::ioctl(probe, TIOCGEXCL, &exclusive);
  ::close(probe);
  return exclusive;
}

// kill -9 gives the tool no chance to clear the flag, and the simulated
// timer holds the other end of the terminal, which keeps the flag alive:
// the flag must still go, or a plain user could never open the port again.
TEST_F(StopInWriteTest, AToolKilledOutrightLeavesNoExclusiveFlag) {
  patientTimer_.setFaults({.noEcho = true});
  const pid_t pid = startTool({"read", patientTimer_.devicePath(), (dir_ / "x.vtl").string()});
  ASSERT_TRUE(Eventually([&] { return ExclusiveFlag(patientTimer_.devicePath()) != 0; },
                         std::chrono::seconds(5)));
  ::kill(pid, SIGKILL);
  EXPECT_EQ(FinishProgram(pid), 1000 + SIGKILL);
  EXPECT_TRUE(Eventually([&] { return ExclusiveFlag(patientTimer_.devicePath()) == 0; },
                         std::chrono::seconds(5)));
  // The keeper takes the flag down and then ends, letting the port's lock
  // go: on a busy machine the port may open a moment after the flag is down.
  SerialPort port;
  EXPECT_TRUE(Eventually([&] { return port.open(patientTimer_.devicePath()).opened; },
                         std::chrono::seconds(5)));
}

// The keeper killed first, then the tool with kill -9: no one is left to
// clear the flag, and the timer's end of the terminal keeps it alive. A
// plain user is told that it was left behind, and what clears it does.
TEST_F(StopInWriteTest, AFlagLeftByAToolKilledAfterItsKeeperIsToldAsLeftBehind) {
  constexpr int Nobody = 65534;
  const std::string device = patientTimer_.devicePath();
  patientTimer_.setFaults({.noEcho = true});
  const pid_t pid = startTool({"read", device, (dir_ / "x.vtl").string()});
  ASSERT_TRUE(Eventually([&] { return ExclusiveFlag(device) != 0; }, std::chrono::seconds(5)));
  const pid_t keeper = KeeperOf(pid);
  ASSERT_GT(keeper, 0);
  ::kill(keeper, SIGKILL);
  ASSERT_TRUE(Eventually([&] { return Ended(keeper); }, std::chrono::seconds(5)));
  ::kill(pid, SIGKILL);
  EXPECT_EQ(FinishProgram(pid), 1000 + SIGKILL);
  EXPECT_NE(ExclusiveFlag(device), 0);

  // Root passes the flag by; the words are for a plain user.
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(device.c_str(), Nobody, static_cast<gid_t>(-1)), 0);
  }
  EXPECT_EQ(FinishProgram(startTool({"check", device}, root ? Nobody : -1)), 1);
  EXPECT_EQ(err(), "Port busy or not exist! (" + device +
                       ": Device or resource busy)\nHint: The exclusive flag of " + device +
                       " is still set, though no program that this user may see has the port "
                       "open: most likely one that had it was killed before it could clear the "
                       "flag. Opening the port once as root clears it: sudo vantrelprog-cli "
                       "check " +
                       device + ". If the flag comes back, sudo fuser -v " + device +
                       " names the program of another user that sets it.\n");
  if (root) {
    patientTimer_.setFaults({});
    EXPECT_EQ(FinishProgram(startTool({"check", device})), 0) << err();
    EXPECT_EQ(ExclusiveFlag(device), 0);
  }
}

// kill -9 in the middle of a write leaves the timer waiting inside it for
// the next byte: a read started at once waits until the timer has given
// the write up, so that its command is never stored as data, and reads.
TEST_F(StopInWriteTest, AReadAtOnceAfterAKillInAWriteStoresNothing) {
  TimerImage whole = before_;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    whole.setByte(i, static_cast<std::uint8_t>(before_.byte(i) ^ 0x5a));
  }
  const auto wholeFile = put("whole.vtl", BytesOf(whole));
  const std::size_t heard = patientTimer_.receivedBytes().size();
  const pid_t pid = startTool(
      {"program", "--full", "--no-backup", patientTimer_.devicePath(), wholeFile.string()});
  // The write's command and frame, then some of its data.
  ASSERT_TRUE(
      patientTimer_.waitFor([&] { return patientTimer_.receivedBytes().size() >= heard + 5 + 20; },
                            std::chrono::seconds(20)));
  ::kill(pid, SIGKILL);
  EXPECT_EQ(FinishProgram(pid), 1000 + SIGKILL);

  const auto readFile = dir_ / "read.vtl";
  EXPECT_EQ(FinishProgram(startTool({"read", patientTimer_.devicePath(), readFile.string()})), 0)
      << err();
  ASSERT_TRUE(patientTimer_.waitUntilIdle(std::chrono::milliseconds(5000)));
  const TimerImage held = patientTimer_.eeprom();
  std::size_t written = 0;
  while (written < TimerImage::Size && held.byte(written) == whole.byte(written)) {
    ++written;
  }
  EXPECT_GE(written, 20u);
  for (std::size_t i = written; i < TimerImage::Size; ++i) {
    ASSERT_EQ(held.byte(i), before_.byte(i))
        << "address " << i << ", " << written << " bytes written";
  }
  EXPECT_EQ(contents(readFile), BytesOf(held));
}

// The backups' times lie a year ahead (a clock set back since): the two
// newest are still this run's and the previous run's, and they come first.
TEST_F(StopInWriteTest, BackupsFromAClockAYearAheadNeverCostTheNewest) {
  std::filesystem::create_directories(backupFolder());
  const auto yearAhead =
      std::filesystem::file_time_type::clock::now() + std::chrono::hours(24 * 365);
  for (int i = 0; i < static_cast<int>(BackupStore::Kept) + 5; ++i) {
    const int second = i % 60;
    const std::string name = "2027-12-14_08-13-" + std::string(second < 10 ? "0" : "") +
                             std::to_string(second) + (i >= 60 ? "_" + std::to_string(i) : "") +
                             ".vtl";
    WriteBytes(backupFolder() / name, BytesOf(Patterned(9)));
    std::filesystem::last_write_time(backupFolder() / name, yearAhead);
  }
  std::vector<std::filesystem::path> ours;
  // Two images the timer may hold, a few bytes from the file's: the whole
  // image programmed would take four seconds each.
  TimerImage nearlyWanted = wanted_;
  nearlyWanted.setByte(200, static_cast<std::uint8_t>(wanted_.byte(200) ^ 0x55));
  for (const TimerImage& held : {before_, nearlyWanted}) {
    patientTimer_.setEeprom(held);
    EXPECT_EQ(FinishProgram(startTool({"program", patientTimer_.devicePath(), file_.string()})), 0)
        << err();
    const std::vector<std::filesystem::path> backups = BackupStore(backupFolder()).list();
    ASSERT_EQ(backups.size(), BackupStore::Kept);
    EXPECT_EQ(contents(backups.front()), BytesOf(held));
    ours.insert(ours.begin(), backups.front());
  }
  const std::vector<std::filesystem::path> backups = BackupStore(backupFolder()).list();
  EXPECT_EQ(std::vector(backups.begin(), backups.begin() + 2), ours);
}

// A full output device after the timer was programmed: the timer was
// touched, so this is no refused command line (2) but a failure (1) that
// says what was done.
TEST_F(StopInWriteTest, OutputLostAfterProgrammingSaysTheTimerWasProgrammed) {
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  const int err = ::open((dir_ / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const pid_t pid =
      StartProgram({VANTREL_CLI_EXECUTABLE, "program", patientTimer_.devicePath(), file_.string()},
                   STDIN_FILENO, full, err);
  ::close(full);
  ::close(err);
  EXPECT_EQ(FinishProgram(pid), 1);
  EXPECT_NE(this->err().find("vantrelprog-cli: the timer was programmed, but the output could "
                             "not be written: No space left on device\n"),
            std::string::npos)
      << this->err();
  ASSERT_TRUE(patientTimer_.waitUntilIdle(std::chrono::milliseconds(5000)));
  EXPECT_EQ(patientTimer_.eeprom(), wanted_);
}

}  // namespace
