// SPDX-License-Identifier: GPL-3.0-or-later
// The vantrelprog-cli executable, run as a user runs it: exit statuses, what
// goes to which stream, and a port held by another program.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "link/serial_port.h"
#include "tests/cli/cli_fixture.h"

using namespace vantrel;
using Bytes = std::vector<std::uint8_t>;

namespace {

class CliProgramTest : public CliTest {
 protected:
  CommandRun execute(const std::string& arguments, const std::string& runAs = {}) {
    const auto out = dir_ / "stdout.txt";
    const auto err = dir_ / "stderr.txt";
    const std::string command = runAs + VANTREL_CLI_EXECUTABLE + " " + arguments + " >" +
                                out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Text(out), Text(err)};
  }

  // How to run the tool as a user without privileges: as root, through
  // setpriv as nobody (a root without setpriv fails the test); otherwise as
  // the user the test runs as.
  std::string unprivileged() {
    if (::geteuid() != 0) {
      return {};
    }
    const std::string asNobody = "setpriv --reuid=" + std::to_string(Nobody) +
                                 " --regid=" + std::to_string(Nobody) + " --clear-groups ";
    const std::string canRun = asNobody + "test -x " + VANTREL_CLI_EXECUTABLE + " 2>/dev/null";
    EXPECT_EQ(std::system(canRun.c_str()), 0)
        << "root needs setpriv, and the tool where another user may run it";
    return asNobody;
  }

  static constexpr unsigned Nobody = 65534;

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
  EXPECT_EQ(result.err,
            "Port busy or not exist! (" + timer_.devicePath() + ": Device or resource busy)\n");
  holder.close();
  EXPECT_TRUE(timer_.receivedBytes().empty());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.vtl"));
}

TEST_F(CliProgramTest, APermissionProblemComesWithItsUsualFix) {
  // As root, the timer's terminal belongs to root and the tool runs as a
  // user who may not open it; otherwise the test shuts its own terminal.
  const std::string runAs = unprivileged();
  if (runAs.empty()) {
    ASSERT_EQ(::chmod(timer_.devicePath().c_str(), 0), 0);
  }
  const CommandRun result =
      execute("read " + timer_.devicePath() + " " + (dir_ / "x.vtl").string(), runAs);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Port busy or not exist! (" + timer_.devicePath() +
                            ": Permission denied)\nHint: serial ports belong to the group "
                            "dialout: add yourself with \"sudo usermod -aG dialout $USER\" and "
                            "log in again\n");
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
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Cannot write " + file.string() + ": Permission denied\n");
  EXPECT_EQ(contents(file), Bytes(100, 0x42));
  // No new file beside it either, only the tool's words.
  std::vector<std::filesystem::path> files = filesInDir();
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::filesystem::path>{"kept.vtl", "stderr.txt", "stdout.txt"}));
}

TEST_F(CliProgramTest, ProgramVerifyAndDiffAnswerWithTheirStatusAndTheFields) {
  constexpr std::size_t towPositionWing2 = 98 + DataSetOffset::towPosition + 1;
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
  EXPECT_EQ(verified.out, "dataset2.tow_position.wing: 40, 215\n");
  EXPECT_EQ(execute("verify " + timer_.devicePath() + " " + same).status, 0);
  EXPECT_EQ(execute("verify ttyVantrelNoSuchPort " + same).status, 2);

  const CommandRun compared = execute("diff " + same + " " + file);
  EXPECT_EQ(compared.status, 1);
  EXPECT_EQ(compared.out, "dataset2.tow_position.wing: 215, 40\n");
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

}  // namespace
