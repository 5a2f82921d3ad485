// SPDX-License-Identifier: GPL-3.0-or-later
// The vantrelprog-cli executable, run as a user runs it: exit statuses, what
// goes to which stream, and a port held by another program.

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <thread>

#include "cli/stop_signals.h"
#include "config/backup_store.h"
#include "link/serial_port.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/tool_process.h"
#include "tests/file_size_limit.h"
#include "tests/test_images.h"

using namespace vantrel;
using Bytes = std::vector<std::uint8_t>;

namespace {

class CliProgramTest : public CliTest {
 protected:
  void TearDown() override {
    CliTest::TearDown();
    if (!toolFolder_.empty()) {
      std::filesystem::remove_all(toolFolder_);
    }
  }

  CommandRun execute(const std::string& arguments, const std::string& runAs = {}) {
    const auto out = dir_ / "stdout.txt";
    const auto err = dir_ / "stderr.txt";
    const std::string command =
        runAs + tool_ + " " + arguments + " >" + out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Text(out), Text(err)};
  }

  // The tool as a child whose standard output is `out` and whose standard
  // error goes to stderr.txt in the scratch folder.
  pid_t start(const std::vector<std::string>& arguments, int out) {
    std::vector<std::string> words{VANTREL_CLI_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const int err = ::open((dir_ / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t pid = StartProgram(words, STDIN_FILENO, out, err);
    ::close(err);
    return pid;
  }

  static int Finish(pid_t pid) { return FinishProgram(pid); }

  // How to run the tool as a user without privileges: as root, through
  // setpriv as nobody (a root without setpriv fails the test); otherwise as
  // the user the test runs as. The build folder may lie where only root can
  // go (a clone in root's home): nobody runs a copy of the tool in a folder
  // of the test's own beside the scratch folder.
  std::string unprivileged() {
    if (::geteuid() != 0) {
      return {};
    }
    namespace fs = std::filesystem;
    toolFolder_ = dir_;
    toolFolder_ += "-tool";
    fs::create_directories(toolFolder_);
    const auto everyone = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                          fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(toolFolder_, everyone);
    const fs::path copy = toolFolder_ / fs::path(VANTREL_CLI_EXECUTABLE).filename();
    fs::copy_file(VANTREL_CLI_EXECUTABLE, copy);
    fs::permissions(copy, everyone);
    tool_ = copy.string();
    const std::string asNobody = "setpriv --reuid=" + std::to_string(Nobody) +
                                 " --regid=" + std::to_string(Nobody) + " --clear-groups ";
    const std::string canRun = asNobody + "test -x " + tool_ + " 2>/dev/null";
    EXPECT_EQ(std::system(canRun.c_str()), 0)
        << "root needs setpriv, and a temporary folder where another user may run the tool";
    return asNobody;
  }

  static constexpr unsigned Nobody = 65534;
  std::string tool_ = VANTREL_CLI_EXECUTABLE;
  std::filesystem::path toolFolder_;

  static std::string Text(const std::filesystem::path& path) {
    const auto bytes = contents(path);
    return {bytes.begin(), bytes.end()};
  }
};

TEST_F(CliProgramTest, ReadsShowsAndProgramsThroughTheExecutable) {
  TimerImage eeprom;
  eeprom.applyLimitDefaults();
  eeprom.setByte(ImageOffset::rdtFlag, 1);
  timer_.setEeprom(eeprom);
  const auto file = (dir_ / "timer.vtl").string();

  const CommandRun read = execute("read " + timer_.devicePath() + " " + file);
  EXPECT_EQ(read.status, 0) << read.err;
  EXPECT_EQ(read.out, "Readout compleeted\n");
  EXPECT_EQ(read.err, "");

  const CommandRun shown = execute("show " + file);
  EXPECT_EQ(shown.status, 0);
  EXPECT_NE(shown.out.find("\nrdt = on\n"), std::string::npos);

  timer_.setEeprom(TimerImage());
  const CommandRun programmed = execute("program " + timer_.devicePath() + " " + file);
  EXPECT_EQ(programmed.status, 0) << programmed.err;
  ASSERT_TRUE(timer_.waitForExchanges(2, std::chrono::milliseconds(5000)));
  EXPECT_EQ(timer_.eeprom(), eeprom);
}

TEST_F(CliProgramTest, APortHeldHereIsBusyForTheOtherProgram) {
  SerialPort holder;
  ASSERT_TRUE(holder.open(timer_.devicePath()).opened);
  const CommandRun result =
      execute("read " + timer_.devicePath() + " " + (dir_ / "x.vtl").string());
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  // The tool names the program that holds the port, this test's.
  std::string holderName;
  std::getline(std::ifstream("/proc/self/comm"), holderName);
  EXPECT_EQ(result.err, "Port busy or not exist! (" + timer_.devicePath() +
                            ": Device or resource busy)\nHint: " + timer_.devicePath() +
                            " is held by " + holderName + " (pid " + std::to_string(::getpid()) +
                            "). Close it, then try again.\n");
  holder.close();
  EXPECT_TRUE(timer_.receivedBytes().empty());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.vtl"));
}

// The usual fix for a refused port is joining the group dialout, and it is
// offered only for a serial device of that group: the timer's pseudo-terminal
// belongs to root and its group tty, where the fix would not help.
TEST_F(CliProgramTest, APermissionProblemComesWithItsUsualFixOnlyWhereItHelps) {
  // As root the tool runs as a user who may not open the terminal; otherwise
  // the test shuts its own terminal.
  const std::string runAs = unprivileged();
  if (runAs.empty()) {
    ASSERT_EQ(::chmod(timer_.devicePath().c_str(), 0), 0);
  }
  const auto refused = [&](const std::string& device) {
    return execute("read " + device + " " + (dir_ / "x.vtl").string(), runAs);
  };
  const CommandRun terminal = refused(timer_.devicePath());
  EXPECT_EQ(terminal.status, 1);
  EXPECT_EQ(terminal.err,
            "Port busy or not exist! (" + timer_.devicePath() + ": Permission denied)\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.vtl"));
  if (runAs.empty()) {
    GTEST_SKIP() << "only root can make a device node of the group dialout";
  }

  // A node for the first serial port, as /dev has it: root's, group dialout.
  const std::string serial = (dir_ / "ttyS0").string();
  const std::string makeNode = "mknod " + serial + " c 4 64 && chgrp dialout " + serial +
                               " && chmod 660 " + serial + " 2>/dev/null";
  ASSERT_EQ(std::system(makeNode.c_str()), 0) << "cannot make a device node of the group dialout";
  const CommandRun device = refused(serial);
  EXPECT_EQ(device.status, 1);
  EXPECT_EQ(device.err, "Port busy or not exist! (" + serial +
                            ": Permission denied)\nHint: " + serial +
                            " belongs to the group dialout. Add yourself: sudo usermod -aG "
                            "dialout $USER, then log in again.\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.vtl"));
}

// A file its owner made read-only is not replaced, though its folder would
// let a new file take its name. Root may write any file, so as root the
// owner is another user, who runs the tool.
TEST_F(CliProgramTest, AReadOnlyFileIsNotReplaced) {
  const std::string runAs = unprivileged();
  const auto file = put("kept.vtl", Bytes(100, 0x42));
  if (!runAs.empty()) {
    ASSERT_EQ(::chown(dir_.c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chown(file.c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chmod(timer_.devicePath().c_str(), 0666), 0);
  }
  std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  const CommandRun result = execute("read " + timer_.devicePath() + " " + file.string(), runAs);
  // Refused before the timer is read: a wrong target, not a failed read.
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err,
            "Cannot write " + file.string() + ": Permission denied; the timer was not read\n");
  EXPECT_TRUE(timer_.receivedBytes().empty());
  EXPECT_EQ(contents(file), Bytes(100, 0x42));
  // No new file beside it either, only the tool's words.
  std::vector<std::filesystem::path> files = filesInDir();
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::filesystem::path>{"kept.vtl", "stderr.txt", "stdout.txt"}));
}

TEST_F(CliProgramTest, ProgramVerifyAndDiffAnswerWithTheirStatusAndTheFields) {
  const std::size_t towPositionWing2 =
      TimerImage::dataSetOffset(2) +
      DataSetRecord::servoOffset(DataSetOffset::towPosition, Servo::Wing);
  TimerImage eeprom;
  eeprom.applyLimitDefaults();
  eeprom.setByte(towPositionWing2, 215);
  timer_.setEeprom(eeprom);
  timer_.setFaults({.wornAddress = towPositionWing2});
  TimerImage wanted = eeprom;
  wanted.setByte(towPositionWing2, 40);
  const auto file = put("wanted.vtl", {wanted.bytes().begin(), wanted.bytes().end()}).string();
  const auto same = put("same.vtl", {eeprom.bytes().begin(), eeprom.bytes().end()}).string();

  const CommandRun programmed = execute("program " + timer_.devicePath() + " " + file);
  EXPECT_EQ(programmed.status, 1);
  EXPECT_EQ(programmed.out, "");
  EXPECT_NE(programmed.err.find("\nVerify Error\ndataset2.tow_position.wing: 40 written, 215 "
                                "read\nThe timer's previous image is in " +
                                backupFolder().string() + "/"),
            std::string::npos)
      << programmed.err;

  const CommandRun verified = execute("verify " + timer_.devicePath() + " " + file);
  EXPECT_EQ(verified.status, 1);
  EXPECT_EQ(verified.out,
            "Data Set 2, Tow position, Wing: 215 -> 40 [dataset2.tow_position.wing]\n");
  EXPECT_EQ(execute("verify " + timer_.devicePath() + " " + same).status, 0);
  EXPECT_EQ(execute("verify ttyVantrelNoSuchPort " + same).status, 2);

  const CommandRun compared = execute("diff " + same + " " + file);
  EXPECT_EQ(compared.status, 1);
  EXPECT_EQ(compared.out,
            "Data Set 2, Tow position, Wing: 215 -> 40 [dataset2.tow_position.wing]\n");
  EXPECT_EQ(execute("diff " + same + " " + same).status, 0);
  EXPECT_EQ(execute("diff " + same).status, 2);
}

TEST_F(CliProgramTest, ExitsWithTheStatusOfWhatHappened) {
  EXPECT_EQ(execute("--help").status, 0);
  EXPECT_EQ(execute("").status, 2);
  const CommandRun missing = execute("show " + (dir_ / "missing.vtl").string());
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err.rfind("Cannot open ", 0), 0u);
}

// Ctrl-C half-way through the write: the tool stops once the block being
// written is whole, says what the timer holds and where its previous image
// is, lets the port go and leaves no temporary file. Two blocks of 100
// changed bytes, far enough apart to be written one after the other: the
// signal comes early in the first.
TEST_F(CliProgramTest, AStopSignalMidProgramReleasesThePortAndSaysWhatTheTimerHolds) {
  const TimerImage before = Patterned(1);
  TimerImage wanted = before;
  for (const std::size_t start : {50, 250}) {
    for (std::size_t i = start; i < start + 100; ++i) {
      wanted.setByte(i, static_cast<std::uint8_t>(before.byte(i) ^ 0x55));
    }
  }
  for (const auto& [signal, status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143},
                                       std::pair{SIGHUP, 129}, std::pair{SIGQUIT, 131}}) {
    timer_.setEeprom(before);
    const auto file = put("wanted.vtl", BytesOf(wanted));
    const std::size_t heard = timer_.receivedBytes().size();
    const int out = ::open((dir_ / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t pid = start({"program", timer_.devicePath(), file.string()}, out);
    ::close(out);
    // The backup's read and the first write send 5 bytes each before the
    // data; 13 data bytes of the first block then.
    ASSERT_TRUE(timer_.waitFor([&] { return timer_.receivedBytes().size() >= heard + 10 + 13; },
                               std::chrono::seconds(20)));
    ::kill(pid, signal);
    EXPECT_EQ(Finish(pid), status);

    const std::string err = Text(dir_ / "stderr.txt");
    const std::vector<std::filesystem::path> backups = BackupStore(backupFolder()).list();
    ASSERT_FALSE(backups.empty()) << err;
    EXPECT_EQ(contents(backups.front()), BytesOf(before));
    EXPECT_NE(err.find("Stopped by " + StopSignals::Name(signal) + ": the timer holds "),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("\nThe timer's previous image is in " + backups.front().string() + "\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(Text(dir_ / "stdout.txt"), "");
    EXPECT_TRUE(timer_.waitUntilIdle(std::chrono::milliseconds(5000)));
    for (std::size_t i = 50; i < 150; ++i) {
      ASSERT_EQ(timer_.eeprom().byte(i), wanted.byte(i)) << "the first block, at " << i;
    }

    const int probe = ::open(timer_.devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(probe, 0);
    int exclusive = -1;
    ASSERT_EQ(::ioctl(probe, TIOCGEXCL, &exclusive), 0);
    ::close(probe);
    EXPECT_EQ(exclusive, 0);
    SerialPort port;
    EXPECT_TRUE(port.open(timer_.devicePath()).opened);
    for (const auto& entry : std::filesystem::directory_iterator(backupFolder())) {
      if (entry.path().filename() != BackupStore::OrderFileName &&
          entry.path().filename() != VersionStore::LockFileName) {
        EXPECT_EQ(entry.path().extension(), ".vtl") << entry.path();
      }
    }
    EXPECT_EQ(filesInDir().size(), 3u);
  }
}

// The output goes to a file that may grow to 100 bytes only, as a device
// that fills up would; the listing is much longer.
TEST_F(CliProgramTest, OutputThatCannotBeWrittenIsAnError) {
  const auto file = put("image.vtl", BytesOf(Patterned(3)));
  const int out = ::open((dir_ / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  {
    const FileSizeLimit fullAfter(100);
    pid = start({"show", file.string()}, out);
  }
  ::close(out);
  EXPECT_EQ(Finish(pid), 2);
  EXPECT_EQ(Text(dir_ / "stderr.txt"),
            "vantrelprog-cli: cannot write the output: File too large\n");
}

// A reader that has gone before the first line (| head that is done).
TEST_F(CliProgramTest, AClosedPipeEndsTheOutputQuietly) {
  const auto file = put("image.vtl", BytesOf(Patterned(3)));
  const auto other = put("other.vtl", BytesOf(Patterned(4)));
  for (const auto& [arguments, status] :
       {std::pair{std::vector<std::string>{"show", file.string()}, 0},
        std::pair{std::vector<std::string>{"diff", file.string(), other.string()}, 1}}) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const pid_t pid = start(arguments, ends[1]);
    ::close(ends[1]);
    EXPECT_EQ(Finish(pid), status);
    EXPECT_EQ(Text(dir_ / "stderr.txt"), "");
  }
}

}  // namespace
