// SPDX-License-Identifier: GPL-3.0-or-later
// Programs started without standard output or error (`>&-`, `2>&-`): what
// they print must never go down the serial line.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"
#include "tests/cli/tool_process.h"
#include "tests/test_images.h"

using namespace vantrel;

namespace {

class StandardDescriptorsTest : public CliTest {
 protected:
  // What the descriptor of the running child names, or "" when it has none.
  static std::string Named(pid_t pid, int descriptor) {
    std::error_code error;
    const auto link = std::filesystem::read_symlink(
        "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(descriptor), error);
    return error ? std::string() : link.string();
  }

  static bool StandardOnesAreNull(pid_t pid) {
    return Named(pid, 0) == "/dev/null" && Named(pid, 1) == "/dev/null" &&
           Named(pid, 2) == "/dev/null";
  }
};

// The tool says "Programming compleeted", the backup's path and the count
// of bytes written; with 1 or 2 closed, the port would take the descriptor
// and the words would reach the timer as commands. The timer must see the
// program's exchanges and nothing else, and hold the file.
TEST_F(StandardDescriptorsTest, TheToolsWordsNeverReachTheTimer) {
  const TimerImage wanted = Patterned(2);
  const auto file = put("wanted.vtl", BytesOf(wanted));
  // Two bytes to program are enough to print every word; the whole image
  // would take four seconds a run.
  TimerImage held = wanted;
  held.setByte(10, static_cast<std::uint8_t>(wanted.byte(10) ^ 0x55));
  held.setByte(300, static_cast<std::uint8_t>(wanted.byte(300) ^ 0x55));
  struct Case {
    std::vector<std::string> options;
    int closed;
    std::string commands;
  };
  for (const Case& run :
       {Case{{}, STDOUT_FILENO, "rwr"}, Case{{}, STDERR_FILENO, "rwr"},
        Case{{"--no-backup"}, STDOUT_FILENO, "rwr"}, Case{{"--no-backup"}, STDERR_FILENO, "rwr"}}) {
    SCOPED_TRACE("descriptor " + std::to_string(run.closed) + " closed, " +
                 std::to_string(run.options.size()) + " options");
    timer_.setEeprom(held);
    const std::size_t before = timer_.exchanges().size();
    std::vector<std::string> words{VANTREL_CLI_EXECUTABLE, "program", timer_.devicePath(),
                                   file.string()};
    words.insert(words.end(), run.options.begin(), run.options.end());
    const int null = ::open("/dev/null", O_WRONLY);
    const pid_t pid = StartProgram(words, STDIN_FILENO, run.closed == STDOUT_FILENO ? -1 : null,
                                   run.closed == STDERR_FILENO ? -1 : null);
    ::close(null);
    EXPECT_EQ(FinishProgram(pid), 0);
    ASSERT_TRUE(timer_.waitUntilIdle(std::chrono::milliseconds(5000)));
    std::string commands;
    for (const SimulatedExchange& exchange : timer_.exchanges()) {
      commands += static_cast<char>(exchange.command);
    }
    commands.erase(0, before);
    // Changed blocks may be several writes in a row.
    std::string distinct;
    for (const char command : commands) {
      if (distinct.empty() || distinct.back() != command || command != 'w') {
        distinct += command;
      }
    }
    EXPECT_EQ(distinct, run.commands);
    EXPECT_EQ(timer_.eeprom(), wanted);
  }
}

// Each program fills the gaps before it opens anything: the null device
// stands where it was started without 0, 1 and 2.
TEST_F(StandardDescriptorsTest, EveryProgramStartsWithTheNullDeviceInTheGaps) {
  const std::filesystem::path link = dir_ / "timer-link";
  const std::filesystem::path settings = dir_ / "settings";
  ::setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  timer_.setFaults({.noEcho = true});
  std::vector<std::vector<std::string>> programs{
      {VANTREL_CLI_EXECUTABLE, "read", timer_.devicePath(), (dir_ / "x.vtl").string()},
      {VANTREL_SIM_EXECUTABLE, "--link", link.string()},
  };
#ifdef VANTREL_GUI_EXECUTABLE
  programs.push_back({VANTREL_GUI_EXECUTABLE});
#endif
  for (const std::vector<std::string>& words : programs) {
    SCOPED_TRACE(words.front());
    const pid_t pid = StartProgram(words, -1, -1, -1);
    EXPECT_TRUE(
        Eventually([&] { return StandardOnesAreNull(pid); }, std::chrono::milliseconds(10000)))
        << Named(pid, 0) << ", " << Named(pid, 1) << ", " << Named(pid, 2);
    ::kill(pid, SIGKILL);
    FinishProgram(pid);
  }
  ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("QT_QPA_PLATFORM");
}

}  // namespace
