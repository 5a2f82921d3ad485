// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/cli_fixture.h"
#include "tests/cli/tool_process.h"
#include "tests/system_tree.h"

using namespace vantrel;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

namespace {

// Runs the tool's check and ports commands inside the test process and compares exit status,
// output and error text word for word where they are fixed. The check tests talk to the fixture's
// simulated timer, while the ports named in lists and hints come from a made-up system tree, so
// the two are independent of each other. Only the last test leaves the tree out and takes the real
// machine's list.
const std::string Cp2102Line = "ttyUSB0 \u2014 CP2102 USB to UART Bridge (10c4:ea60, serial 0001)";

// The tool with the ports of a small system tree in place of this
// machine's.
class CheckAndPortsTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    // These values must agree with Cp2102Line, which the tests expect verbatim.
    tree_.usbAdapter("ttyUSB0", "1-1", "10c4", "ea60", "CP2102 USB to UART Bridge", "0001");
  }
  // Works like run(), but swaps the port source before the command starts. The tree is read each
  // time the tool asks, so a port added or removed between two runs shows in the next one.
  CommandRun runOnTree(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    CommandLineTool tool(out, err, false);
    tool.context().setPortSource([this] { return ListPorts(tree_.root()); });
    const int status = tool.run(arguments);
    return {status, out.str(), err.str()};
  }

  SystemTree tree_;
};

}  // namespace

TEST_F(CheckAndPortsTest, CheckTimesTheTimersAnswerAndWritesNothing) {
  const TimerImage before = timer_.eeprom();
  const CommandRun result = runOnTree({"check", timer_.devicePath()});
  EXPECT_EQ(result.status, 0) << result.err;
  // The measured time differs from run to run, so only its form is checked.
  EXPECT_THAT(result.out,
              MatchesRegex("The timer answered on " + timer_.devicePath() + " in [0-9]+ ms\\.\n"));
  EXPECT_EQ(result.err, "");
  // The tool can return before the timer's thread has recorded the exchange; without this wait the
  // count below could still be 0.
  ASSERT_TRUE(timer_.waitUntilIdle(std::chrono::seconds(5)));
  ASSERT_EQ(timer_.exchanges().size(), 1u);
  EXPECT_EQ(timer_.exchanges()[0].received, (std::vector<std::uint8_t>{'r', 0, 0, 1, 0}));
  EXPECT_EQ(timer_.eeprom(), before);
}

TEST_F(CheckAndPortsTest, ASilentTimerNamesThePortAndWhatToLookAt) {
  timer_.setFaults({.noEcho = true});
  const CommandRun result = runOnTree({"check", timer_.devicePath()});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "Connection Error (" + timer_.devicePath() +
                ": the timer did not answer the command)\n"
                "Hint: Is the timer switched on, and the cable seated in the timer? Is " +
                timer_.devicePath() + " the timer's port? The ports there are:\n" + Cp2102Line +
                "\n");
}

// Another program has the port open beside the tool without the lock (it
// was there first, or runs as root) and may take the timer's answer: the
// failure says that the port was shared, and with whom.
TEST_F(CheckAndPortsTest, AFailureOnAPortAnotherProgramHasOpenSaysItWasShared) {
  timer_.setFaults({.noEcho = true});
  const int line = ::open(timer_.devicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(line, 0);
  const pid_t other = StartProgram({"/bin/sleep", "30"}, line, -1, -1);
  ::close(line);
  ASSERT_TRUE(Eventually(
      [&] {
        std::ifstream command("/proc/" + std::to_string(other) + "/comm");
        std::string name;
        return std::getline(command, name) && name == "sleep";
      },
      std::chrono::seconds(5)));
  const CommandRun result = runOnTree({"check", timer_.devicePath()});
  ::kill(other, SIGKILL);
  EXPECT_EQ(FinishProgram(other), 1000 + SIGKILL);
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.err, ::testing::StartsWith("Connection Error (" + timer_.devicePath() +
                                                ": the timer did not answer the command while "
                                                "the port was shared with sleep (pid " +
                                                std::to_string(other) + "))\n"));
}

// Another program has the port, with the lock taken as this program takes
// it: the tool names that program from the system's process table.
TEST_F(CheckAndPortsTest, APortHeldByAnotherProgramNamesIt) {
  const std::string pidFile = (dir_ / "holder.pid").string();
  // The shell leaves flock in the background and writes its pid before it exits, so the file is
  // complete when system() returns, though the lock may not be taken yet.
  ASSERT_EQ(std::system(("flock -n " + timer_.devicePath() +
                         " sleep 30 >/dev/null 2>&1 & echo $! >" + pidFile)
                            .c_str()),
            0);
  int holder = 0;
  std::ifstream(pidFile) >> holder;
  ASSERT_GT(holder, 0);
  // The system's table of locks names the holder once it has the lock.
  const auto locked = [&] {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
      std::istringstream fields(line);
      std::string number, kind, mode, access;
      int pid = 0;
      // A held lock reads like "1: FLOCK ADVISORY WRITE 1234 ...", with the pid in fifth place. A
      // waiting one has "->" in second place and so does not match.
      if (fields >> number >> kind >> mode >> access >> pid && kind == "FLOCK" && pid == holder) {
        return true;
      }
    }
    return false;
  };
  // Waits at most about 500 x 10 ms = 5 s.
  for (int tries = 0; tries < 500 && !locked(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const CommandRun result = runOnTree({"check", timer_.devicePath()});
  ::kill(holder, SIGTERM);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.err, HasSubstr("Port busy or not exist! (" + timer_.devicePath() +
                                    ": Device or resource busy)\nHint: " + timer_.devicePath() +
                                    " is held by flock (pid " + std::to_string(holder) + ")"));
  // The port was refused before a single byte went out.
  EXPECT_TRUE(timer_.receivedBytes().empty());
}

TEST_F(CheckAndPortsTest, PortsListsThePortsAsTheWindowDoesOrSaysThereAreNone) {
  tree_.builtInPort("ttyS0", true);
  const CommandRun listed = runOnTree({"ports"});
  EXPECT_EQ(listed.status, 0);
  // ttyS0 comes first although it was added to the tree last.
  EXPECT_EQ(listed.out, "ttyS0\n" + Cp2102Line + "\n");
  std::filesystem::remove(tree_.root() / "dev/ttyUSB0");
  std::filesystem::remove(tree_.root() / "dev/ttyS0");
  const CommandRun none = runOnTree({"ports"});
  // An empty list is a valid answer, not an error.
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "No serial port is plugged in.\n");
  EXPECT_EQ(runOnTree({"ports", "extra"}).status, 2);
  EXPECT_EQ(runOnTree({"check"}).status, 2);
}

// This machine's own list, as the installed tool gives it.
TEST_F(CheckAndPortsTest, PortsOnThisMachineEndsWell) {
  const CommandRun result = run({"ports"});
  EXPECT_EQ(result.status, 0);
  // With or without ports here there is text to print, since an empty list gives a sentence of its
  // own.
  EXPECT_FALSE(result.out.empty());
  EXPECT_EQ(result.out.back(), '\n');
  EXPECT_EQ(result.err, "");
}
