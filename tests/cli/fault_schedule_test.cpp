// SPDX-License-Identifier: GPL-3.0-or-later
// Every exchange with the timer, hundreds of times, on a line that misbehaves
// at random. The schedule comes from a seed: a few fixed ones, which play the
// same schedules on every run, and one drawn afresh, printed at the start;
// setting VANTREL_FAULT_SEED to it plays that schedule again.

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "config/backup_store.h"
#include "link/block_writes.h"
#include "link/changed_blocks.h"
#include "tests/cli/fault_schedule.h"
#include "tests/cli/scheduled_exchange_fixture.h"

namespace vantrel {
namespace {

// Each step played, and what it left checked: the timer's memory, the
// files, the backups, the line and the words the tool said.
class FaultScheduleTest : public ScheduledExchangeTest {
 protected:
  void checkSuccess(const Step& step, const Outcome& outcome, const TimerImage& memoryBefore,
                    const TimerImage& imageBefore, const TimerImage& written,
                    const std::vector<std::uint8_t>& readFileBefore) {
    const TimerImage memory = timer().eeprom();
    switch (step.kind) {
      case Kind::ReadImage:
        EXPECT_EQ(contents(readFile_), BytesOf(memory, WholeImage));
        EXPECT_EQ(outcome.run.out, "Readout compleeted\n");
        checkEarlierVersion(outcome.run.err, readFileBefore);
        break;
      case Kind::ProgramImage:
      case Kind::ProgramLimits:
        EXPECT_EQ(
            BytesOf(memory, WholeImage),
            BytesOf(MemoryAfterProgramming(memoryBefore, written, BlockOf(step.kind)), WholeImage));
        break;
      case Kind::ReadLimits: {
        TimerImage expected = imageBefore;
        for (int address = LimitsBlock.start; address < LimitsBlock.end(); ++address) {
          const auto at = static_cast<std::size_t>(address);
          expected.setByte(at, memory.byte(at));
        }
        EXPECT_EQ(BytesOf(image_, WholeImage), BytesOf(expected, WholeImage));
        break;
      }
      case Kind::Positions:
        EXPECT_EQ(timer().lastPositions(), positions_);
        break;
      case Kind::Pulse:
        EXPECT_EQ(timer().lastPulse(servo_), pulse_);
        break;
      case Kind::ConfigOff:
        break;
    }
    if (step.kind == Kind::ProgramImage) {
      EXPECT_EQ(outcome.run.out, "Programming compleeted\n");
      EXPECT_EQ(outcome.run.err.find("Error"), std::string::npos) << outcome.run.err;
    }
  }

  void checkFailure(const Step& step, const Outcome& outcome) {
    if (step.kind == Kind::ReadImage || step.kind == Kind::ProgramImage) {
      // The message comes once, on a line of its own; a program may tell of
      // its backup around it.
      const std::string message = step.message();
      const std::string& err = outcome.run.err;
      const std::size_t at = err.find(message);
      EXPECT_EQ(outcome.run.status, CommandLineTool::Failure);
      ASSERT_NE(at, std::string::npos) << err;
      EXPECT_TRUE(at == 0 || err[at - 1] == '\n') << err;
      EXPECT_EQ(err.find("Error", at + message.size()), std::string::npos) << err;
      EXPECT_EQ(err.find("Error"), at + message.find("Error")) << err;
      EXPECT_EQ(outcome.run.out, "");
    }
  }

  // A stop ends the command with the signal's status and says what the
  // timer holds; a default program names its backup of the timer's image
  // from before the step, twice, and nothing else.
  void checkStopped(const Step& step, const Outcome& outcome, const TimerImage& memoryBefore,
                    const TimerImage& written,
                    const std::vector<std::filesystem::path>& backupsBefore) {
    EXPECT_EQ(outcome.run.status, step.stop.status);
    EXPECT_EQ(outcome.run.out, "");
    const std::string stopped = std::string("Stopped by ") + step.stop.name + ": ";
    const TimerImage memory = timer().eeprom();
    if (step.kind == Kind::ReadImage) {
      EXPECT_EQ(outcome.run.err, stopped + "the timer's image is as it was; " + readFile_.string() +
                                     " was not written\n");
      EXPECT_EQ(BytesOf(memory, WholeImage), BytesOf(memoryBefore, WholeImage));
      return;
    }
    const std::vector<std::filesystem::path> backups = BackupStore(backupFolder()).list();
    if (step.stopsInRead) {
      // Stopped before the backup was kept, and before anything was written.
      EXPECT_EQ(outcome.run.err, stopped + "the timer holds its previous image\n");
      EXPECT_EQ(BytesOf(memory, WholeImage), BytesOf(memoryBefore, WholeImage));
      EXPECT_EQ(backups, backupsBefore);
      return;
    }
    const std::vector<ImageBlock> blocks =
        step.full ? std::vector<ImageBlock>{WholeImage} : ChangedBlocks(memoryBefore, written);
    const std::optional<std::size_t> whole =
        BlocksWrittenWhole(memory, memoryBefore, written, blocks);
    ASSERT_TRUE(whole.has_value()) << "a block was left half written";
    ASSERT_GT(*whole, 0u) << "the stop came inside a block";
    const std::vector<ImageBlock> done(blocks.begin(), blocks.begin() + *whole);
    const std::string partly =
        stopped +
        (*whole == blocks.size()
             ? std::string("the timer holds the new image, not read back\n")
             : "the timer holds a partly written image (" + std::to_string(DataBytes(done)) +
                   " of " + std::to_string(DataBytes(blocks)) + " bytes written)\n");
    // The note of the stop comes when the signal meets a block under way.
    std::string err = outcome.run.err;
    if (const std::size_t note = err.find("stopping after this block…\n");
        note != std::string::npos) {
      err.erase(note, std::string("stopping after this block…\n").size());
    }
    if (step.full) {
      EXPECT_EQ(backups, backupsBefore);
      EXPECT_EQ(err, partly);
      return;
    }
    std::vector<std::filesystem::path> added;
    std::copy_if(backups.begin(), backups.end(), std::back_inserter(added), [&](const auto& path) {
      return std::find(backupsBefore.begin(), backupsBefore.end(), path) == backupsBefore.end();
    });
    // A timer that still holds what the newest backup holds gets no second
    // one: that backup is named.
    ASSERT_LE(added.size(), 1u) << outcome.run.err;
    ASSERT_FALSE(backups.empty());
    const std::filesystem::path named = backups.front();
    EXPECT_TRUE(added.empty() || named == added.front());
    EXPECT_EQ(contents(named), BytesOf(memoryBefore, WholeImage));
    const std::string alreadyKept =
        added.empty() ? " (the newest backup already held the timer's image)" : "";
    EXPECT_EQ(err, "Backup: " + named.string() + alreadyKept + "\n" + partly +
                       "The timer's previous image is in " + named.string() + "\n");
  }

  // Neither the exclusive flag nor the lock outlives the tool: another
  // program may open the line at once.
  void checkPortReleased() {
    const int probe = ::open(timer().devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(probe, 0) << std::strerror(errno);
    int exclusive = -1;
    const int asked = ::ioctl(probe, TIOCGEXCL, &exclusive);
    ::close(probe);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(exclusive, 0);
    SerialPort other;
    EXPECT_TRUE(other.open(timer().devicePath()).opened);
  }

  // Whatever became of a command, it leaves no temporary file beside the
  // files or among the backups.
  void checkNoTemporaryFiles() {
    for (const std::filesystem::path& file : filesInDir()) {
      EXPECT_TRUE(file == readFile_.filename() || file == programFile_.filename()) << file;
    }
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator(backupFolder(), absent)) {
      if (entry.path().filename() != BackupStore::OrderFileName &&
          entry.path().filename() != VersionStore::LockFileName) {
        EXPECT_EQ(entry.path().extension(), ".vtl") << entry.path();
      }
    }
  }

  // What the read replaced is kept, and told; a file that already held
  // the image read needs no version.
  void checkEarlierVersion(const std::string& err, const std::vector<std::uint8_t>& before) {
    if (before == contents(readFile_)) {
      EXPECT_EQ(err, "");
      return;
    }
    const std::string told = "Earlier version: ";
    ASSERT_EQ(err.rfind(told, 0), 0u) << err;
    ASSERT_EQ(err.back(), '\n');
    EXPECT_EQ(contents(err.substr(told.size(), err.size() - told.size() - 1)), before);
  }

  void play(const Step& step) {
    TimerImage written = image_;
    prepare(step, written);
    const TimerImage memoryBefore = timer().eeprom();
    const TimerImage imageBefore = image_;
    const std::vector<std::uint8_t> readFileBefore = contents(readFile_);
    const std::size_t exchangesBefore = timer().exchanges().size();
    const int configOffsBefore = timer().manualConfigOffCount();
    const std::vector<std::filesystem::path> backupsBefore = BackupStore(backupFolder()).list();
    const DescriptorTable descriptorsBefore = OpenDescriptors();
    applyFault(step);

    Outcome outcome = timedExchange(step, written);
    if (step.fault == Fault::StaleEcho) {
      timer().setFaults({});
      outcome = timedExchange(step, written);
    }
    settle(exchangesBefore, configOffsBefore, step);
    if (step.fault == Fault::StaleEcho) {
      EXPECT_EQ(BytesOf(timer().eeprom(), WholeImage), BytesOf(memoryBefore, WholeImage));
      clearStaleStream(exchangesBefore);
    }
    EXPECT_EQ(outcome.succeeded, step.mustSucceed(memoryBefore, written));
    if (outcome.succeeded) {
      checkSuccess(step, outcome, memoryBefore, imageBefore, written, readFileBefore);
    } else {
      EXPECT_EQ(BytesOf(image_, WholeImage), BytesOf(imageBefore, WholeImage));
      EXPECT_EQ(contents(readFile_), readFileBefore);
      if (step.fault == Fault::StopSignal) {
        checkStopped(step, outcome, memoryBefore, written, backupsBefore);
        checkPortReleased();
      } else {
        checkFailure(step, outcome);
      }
    }
    if (step.kind == Kind::ReadImage || step.kind == Kind::ProgramImage) {
      checkNoTemporaryFiles();
    }
    const int unheeded = UnheededSignal;
    UnheededSignal = 0;
    EXPECT_EQ(unheeded, 0) << "the signal came after the tool had put its handling away";
    EXPECT_EQ(DescriptorsOpenedSince(descriptorsBefore), std::vector<std::string>{});
    replaceTimerAfterHangUp();
  }
};

TEST_P(FaultScheduleTest, EveryExchangeKeepsTheImageFilesAndLineRightWhateverTheLineDoes) {
  const std::vector<Step> schedule = MakeSchedule(random_);
  for (std::size_t index = 0; index < schedule.size(); ++index) {
    const Step& step = schedule[index];
    SCOPED_TRACE("seed " + std::to_string(seed_) + ", " + step.describe(static_cast<int>(index)));
    play(step);
    if (HasFatalFailure()) {
      return;
    }
  }
}

// The schedule meets each way a stop can find the tool at random; here each
// comes for sure, and a read after it shows that the timer answers on.
using StopSignalTest = FaultScheduleTest;

TEST_P(StopSignalTest, EveryStopEndsTheCommandAndLeavesTheTimerLineAndFilesRight) {
  const std::vector<Step> stops{
      {.kind = Kind::ReadImage, .at = 0, .stop = StopSignalCases[0], .stopsInRead = true},
      {.kind = Kind::ReadImage, .at = 383, .stop = StopSignalCases[2], .stopsInRead = true},
      {.kind = Kind::ProgramImage, .at = 200, .stop = StopSignalCases[1], .stopsInRead = true},
      {.kind = Kind::ProgramImage, .at = 1, .stop = StopSignalCases[2]},
      {.kind = Kind::ProgramImage,
       .at = WholeImage.length - BytesLeftAfterStop,
       .stop = StopSignalCases[0]},
      {.kind = Kind::ProgramImage, .at = 50, .full = true, .stop = StopSignalCases[1]},
  };
  for (std::size_t index = 0; index < stops.size(); ++index) {
    Step stop = stops[index];
    stop.fault = Fault::StopSignal;
    SCOPED_TRACE(stop.describe(static_cast<int>(index)));
    play(stop);
    play(Step{.kind = Kind::ReadImage});
    if (HasFatalFailure()) {
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Routes, StopSignalTest, ::testing::Values(SeedCase{"Seed1", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Seeds, FaultScheduleTest,
                         ::testing::Values(SeedCase{"Seed1", 1}, SeedCase{"Seed20260", 20260},
                                           SeedCase{"Seed3141592653", 3141592653u},
                                           SeedCase{"FreshSeed", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel
