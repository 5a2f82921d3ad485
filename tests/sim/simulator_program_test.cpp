// SPDX-License-Identifier: GPL-3.0-or-later
// The vantrelprog-sim executable, run as a user runs it.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "config/image_file.h"
#include "link/image_transfer.h"
#include "link/serial_port.h"

using namespace vantrel;
namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Starts the simulator as a child process and judges it from outside: by the lines it prints, its
// port, its files and its exit status. start() spawns it with this process's environment and its
// standard output on a pipe. nextLine() then gives the device path first and one log line for each
// exchange after it, so a test must take the lines in order. stop() or exitStatus() collects the
// process, and TearDown() kills one that is still running.
extern char** environ;

namespace {

constexpr auto Bound = milliseconds(5000);

// Checks the condition every few milliseconds until it holds or the bound passes.
template <typename Condition>
bool Eventually(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + Bound;
  // The condition is tried before the clock is read, so it runs at least once.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(milliseconds(10));
  }
  return true;
}

// Owns one child process, the read end of its output pipe and a scratch folder. pid_ and output_
// are -1 while there is nothing to clean up.
class SimulatorProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vantrel-sim-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }

  void TearDown() override {
    // The check matters: kill() with -1 would signal every process it may reach. The child ends
    // before the folder is removed, so it cannot write there meanwhile.
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) {
      ::close(output_);
    }
    fs::remove_all(dir_);
  }

  void start(std::vector<std::string> arguments) {
    // Goes in before any pointer is taken, because the insertion may move the strings that argv
    // points into.
    arguments.insert(arguments.begin(), VANTREL_SIM_EXECUTABLE);
    std::vector<char*> argv;
    for (auto& argument : arguments) {
      argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::array<int, 2> pipe{};
    // Close-on-exec keeps the original pipe ends out of the child; the copy that dup2 makes on
    // standard output stays open.
    ASSERT_EQ(::pipe2(pipe.data(), O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    ASSERT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    // The child now holds the only write end, so its exit ends the output and nextLine() returns
    // without waiting out the bound.
    output_ = pipe[0];
  }

  // The next line the simulator prints, waiting at most the bound for it.
  std::string nextLine() {
    std::string line;
    char c = 0;
    pollfd entry{output_, POLLIN, 0};
    // Reads single bytes so that nothing of the following line is taken. The bound starts anew for
    // each byte. A time-out or the end of the output returns what came so far, possibly nothing.
    while (::poll(&entry, 1, static_cast<int>(Bound.count())) > 0 && ::read(output_, &c, 1) == 1 &&
           c != '\n') {
      line += c;
    }
    return line;
  }

  int stop(int signal) {
    ::kill(pid_, signal);
    return exitStatus();
  }

  // Waits without a limit, so the child must be about to end. Gives -1 if a signal killed it,
  // which tells a handled SIGTERM from a fatal one.
  int exitStatus() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // A collected pid may be reused, and TearDown() must not kill its new owner.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir_;
  pid_t pid_ = -1;
  int output_ = -1;
};

TEST_F(SimulatorProgramTest, ServesItsEepromFileAndKeepsWhatIsWritten) {
  const fs::path eeprom = dir_ / "timer.vtl";
  const fs::path link = dir_ / "timer-port";
  TimerImage image;
  image.setByte(100, 0x64);
  ASSERT_TRUE(CreateImageFile(eeprom).done());
  ASSERT_TRUE(WriteImageFile(image, eeprom).done());

  start({"--eeprom", eeprom.string(), "--link", link.string()});
  const std::string device = nextLine();
  ASSERT_EQ(device.rfind("/dev/", 0), 0u) << device;
  ASSERT_TRUE(Eventually([&] { return fs::is_symlink(link); }));
  EXPECT_EQ(fs::read_symlink(link), device);

  SerialPort port;
  ASSERT_TRUE(port.open(link.string()).opened);
  TimerImage read;
  EXPECT_EQ(ReadBlock(port, read, WholeImage), TransferResult::Done);
  EXPECT_EQ(read, image);
  EXPECT_EQ(nextLine().rfind("'r' in: 72 00 00 80 01 | out: 72", 0), 0u);

  // 4000 is 0x0FA0, logged below as A0 0F behind the five command bytes. Those five and the 12
  // data bytes make the 17 in the log line.
  image.setWord(ImageOffset::limitsBlock, 4000);
  EXPECT_EQ(WriteBlock(port, image, LimitsBlock), TransferResult::Done);
  port.close();
  EXPECT_EQ(nextLine(),
            "'w' in: 77 74 01 0C 00 A0 0F 00 00 00 00 00 ... (17 bytes) | out: 77 | done");
  TimerImage saved;
  // Read as soon as the log line is out, so the simulator must save the file before it prints.
  EXPECT_TRUE(ReadImageFile(saved, eeprom).done());
  EXPECT_EQ(saved, image);

  EXPECT_EQ(stop(SIGTERM), 0);
  // symlink_status looks at the link itself; a check that followed it would also call a dangling
  // link absent.
  EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
  EXPECT_EQ(fs::file_size(eeprom), TimerImage::Size);
}

TEST_F(SimulatorProgramTest, EndsCleanlyOnAnInterruptAndSavesANewFile) {
  const fs::path eeprom = dir_ / "new.vtl";
  start({"--eeprom", eeprom.string()});
  ASSERT_FALSE(nextLine().empty());
  EXPECT_EQ(stop(SIGINT), 0);
  TimerImage saved;
  ASSERT_TRUE(ReadImageFile(saved, eeprom).done());
  TimerImage fresh;
  fresh.applyLimitDefaults();
  EXPECT_EQ(saved, fresh);
}

// The listing's reader went away (| head that has had enough): the timer
// serves on, and still saves what was written into it when stopped.
TEST_F(SimulatorProgramTest, AListingNobodyReadsAnyMoreEndsNeitherTheTimerNorItsSave) {
  const fs::path eeprom = dir_ / "timer.vtl";
  start({"--eeprom", eeprom.string()});
  const std::string device = nextLine();
  ::close(output_);
  output_ = -1;
  SerialPort port;
  ASSERT_TRUE(port.open(device).opened) << device;
  TimerImage image;
  image.applyLimitDefaults();
  image.setWord(ImageOffset::limitsBlock, 4000);
  EXPECT_EQ(WriteBlock(port, image, LimitsBlock), TransferResult::Done);
  // The timer takes the next command only once it has listed the last.
  TimerImage read;
  EXPECT_EQ(ReadBlock(port, read, WholeImage), TransferResult::Done);
  port.close();
  EXPECT_EQ(read, image);
  EXPECT_EQ(stop(SIGTERM), 0);
  TimerImage saved;
  ASSERT_TRUE(ReadImageFile(saved, eeprom).done());
  EXPECT_EQ(saved, image);
}

TEST_F(SimulatorProgramTest, AWornCellKeepsWhatItHeld) {
  start({"--worn", "376"});
  const std::string device = nextLine();
  SerialPort port;
  ASSERT_TRUE(port.open(device).opened);
  TimerImage image;
  image.applyLimitDefaults();
  TimerImage wanted = image;
  wanted.setWord(ImageOffset::limitsBlock + 4, 3200);
  EXPECT_EQ(WriteBlock(port, wanted, LimitsBlock), TransferResult::Done);
  EXPECT_EQ(ReadBlock(port, image, WholeImage), TransferResult::Done);
  port.close();
  EXPECT_EQ(image.word(ImageOffset::limitsBlock + 4), 0x0C00 | 0xF0);
  image.setByte(ImageOffset::limitsBlock + 4, wanted.byte(ImageOffset::limitsBlock + 4));
  EXPECT_EQ(image, wanted);
}

TEST_F(SimulatorProgramTest, ExplainsItself) {
  start({"--help"});
  EXPECT_EQ(nextLine().rfind("Usage: vantrelprog-sim", 0), 0u);
  EXPECT_EQ(exitStatus(), 0);
}

struct BadCommandLine {
  const char* name;
  std::vector<std::string> arguments;
};

void PrintTo(const BadCommandLine& value, std::ostream* out) {
  *out << value.name;
}

class BadCommandLineTest : public SimulatorProgramTest,
                           public ::testing::WithParamInterface<BadCommandLine> {};

// Refused before any line is opened: nothing on the standard output, where
// the device would be named.
TEST_P(BadCommandLineTest, EndsWithStatusTwoAndOpensNoLine) {
  start(GetParam().arguments);
  // A simulator that took the line would serve on and never end by itself.
  ASSERT_EQ(nextLine(), "");
  EXPECT_EQ(exitStatus(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, BadCommandLineTest,
    ::testing::Values(BadCommandLine{"UnknownOption", {"--bogus"}},
                      BadCommandLine{"WornCellPastTheImage", {"--worn", "384"}},
                      BadCommandLine{"FaultWithoutItsCount", {"--stop-after"}},
                      BadCommandLine{"NegativeCount", {"--close-after", "-1"}},
                      BadCommandLine{"CountThatIsNoNumber", {"--echo-delay", "soon"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One fault seen from both ends: `result` is what ReadBlock reports, `outcome` the last field of
// the simulator's log line.
struct FaultCase {
  const char* name;
  std::vector<std::string> options;
  TransferResult result;
  const char* outcome;
};

void PrintTo(const FaultCase& value, std::ostream* out) {
  *out << value.name;
}

class SimulatorFaultTest : public SimulatorProgramTest,
                           public ::testing::WithParamInterface<FaultCase> {};

// The faults other programs' tests start it with, seen through a whole read.
TEST_P(SimulatorFaultTest, MisbehavesAsAskedOnTheCommandLine) {
  start(GetParam().options);
  const std::string device = nextLine();
  SerialPort port;
  ASSERT_TRUE(port.open(device).opened) << device;
  TimerImage image;
  EXPECT_EQ(ReadBlock(port, image, WholeImage), GetParam().result);
  port.close();
  const std::string logged = nextLine();
  EXPECT_EQ(logged.substr(logged.rfind(" | ") + 3), GetParam().outcome) << logged;
}

// The two ends may see a fault differently. With the echo 1200 ms late the program gives up on it,
// while the timer waits for a frame that never comes and logs "incomplete". Both counts of 3 let
// the echo through, so those reads fail on the data.
INSTANTIATE_TEST_SUITE_P(
    Faults, SimulatorFaultTest,
    ::testing::Values(
        FaultCase{"NoEcho", {"--no-echo"}, TransferResult::EchoFailed, "no echo"},
        FaultCase{"LateEcho", {"--echo-delay", "1200"}, TransferResult::EchoFailed, "incomplete"},
        FaultCase{
            "StopAfter", {"--stop-after", "3"}, TransferResult::DataFailed, "stopped sending"},
        FaultCase{"CloseAfter", {"--close-after", "3"}, TransferResult::DataFailed, "line closed"},
        FaultCase{"NoFault", {"--pace"}, TransferResult::Done, "done"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
