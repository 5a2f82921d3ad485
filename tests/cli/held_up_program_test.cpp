// SPDX-License-Identifier: GPL-3.0-or-later
// The tool stopped from outside in the middle of a write (kill -STOP), for
// longer than the timer waits for a byte, then let go on (kill -CONT): the
// timer has given the write up, and whatever came after would be taken for
// commands.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "link/changed_blocks.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/tool_process.h"
#include "tests/test_images.h"

using namespace vantrel;

namespace {

constexpr std::size_t BlockStart = 100;
constexpr std::size_t BlockLength = 30;

class HeldUpProgramTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    ASSERT_TRUE(patientTimer_.started());
    wanted_ = Patterned(1);
    for (std::size_t i = BlockStart; i < BlockStart + BlockLength; ++i) {
      wanted_.setByte(i, static_cast<std::uint8_t>(wanted_.byte(i) ^ 0x5a));
    }
    ASSERT_EQ(ChangedBlocks(Patterned(1), wanted_).size(), 1u);
    patientTimer_.setEeprom(Patterned(1));
    file_ = put("wanted.vtl", BytesOf(wanted_));
  }

  std::string err() const {
    const auto bytes = contents(dir_ / "stderr.txt");
    return {bytes.begin(), bytes.end()};
  }

  pid_t startProgram() {
    const int out = ::open("/dev/null", O_WRONLY);
    const int err = ::open((dir_ / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t pid = StartProgram({VANTREL_CLI_EXECUTABLE, "program", "--no-backup",
                                    patientTimer_.devicePath(), file_.string()},
                                   STDIN_FILENO, out, err);
    ::close(out);
    ::close(err);
    return pid;
  }

  // The timer's own byte time-out, as the real one's.
  SimulatedTimer patientTimer_{{}};
  TimerImage wanted_;
  std::filesystem::path file_;
};

TEST_F(HeldUpProgramTest, AToolStoppedInAWriteSendsNothingMoreAndSaysHowFarItCame) {
  const pid_t pid = startProgram();
  // The read that comes first, then the write's command and frame, then a
  // few of its bytes.
  ASSERT_TRUE(patientTimer_.waitFor(
      [&] { return patientTimer_.receivedBytes().size() >= 5 + 5 + 3; }, std::chrono::seconds(20)));
  ASSERT_EQ(::kill(pid, SIGSTOP), 0);
  const bool givenUp = patientTimer_.waitFor(
      [&] {
        const auto exchanges = patientTimer_.exchanges();
        return exchanges.size() >= 2 && exchanges[1].outcome == "incomplete";
      },
      std::chrono::seconds(10));
  ASSERT_EQ(::kill(pid, SIGCONT), 0);
  ASSERT_TRUE(givenUp);
  EXPECT_EQ(FinishProgram(pid), 1) << err();

  const std::string said = err();
  const std::string before =
      "Write Error (" + patientTimer_.devicePath() +
      ": this program was held up for over a second between two bytes; the timer gives up "
      "waiting after 1.5 s)\nThe timer holds a partly written image: ";
  const std::string after = " of the 30 changed bytes went out; the rest was not sent\n";
  ASSERT_TRUE(said.starts_with(before) && said.ends_with(after) &&
              said.size() > before.size() + after.size())
      << said;
  const std::string count = said.substr(before.size(), said.size() - before.size() - after.size());
  ASSERT_EQ(count.find_first_not_of("0123456789"), std::string::npos) << said;
  const std::size_t sent = std::stoul(count);
  EXPECT_GE(sent, 3u);
  EXPECT_LT(sent, BlockLength);

  // The tool has ended: all it sent has come once the timer is idle.
  ASSERT_TRUE(patientTimer_.waitUntilIdle(std::chrono::milliseconds(5000)));
  const auto exchanges = patientTimer_.exchanges();
  ASSERT_EQ(exchanges.size(), 2u);
  EXPECT_EQ(exchanges[1].received.size(), 5 + sent);
  const TimerImage held = patientTimer_.eeprom();
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    const bool written = i >= BlockStart && i < BlockStart + sent;
    ASSERT_EQ(held.byte(i), (written ? wanted_ : Patterned(1)).byte(i)) << i;
  }
}

}  // namespace
