// SPDX-License-Identifier: GPL-3.0-or-later
// Programming that keeps a backup, writes only what changed and reads it
// back; comparing the timer or a file with a file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "config/backup_store.h"
#include "link/timer_protocol.h"
#include "tests/cli/cli_fixture.h"
#include "tests/test_images.h"

using namespace vantrel;
using Bytes = std::vector<std::uint8_t>;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

const std::size_t TowPositionWing2 =
    TimerImage::dataSetOffset(2) +
    DataSetRecord::servoOffset(DataSetOffset::towPosition, Servo::Wing);

// One write as the timer received it: the address of its first byte and the data without the
// header.
struct WrittenBlock {
  int start = 0;
  Bytes data;
};

class ProgramAndCompareTest : public CliTest {
 protected:
  // The base fixture comes first because it prepares the timer used here. The byte at 98 + 6 + 1 =
  // 105 is pinned to 215 so that expected messages can quote it as the old value.
  void SetUp() override {
    CliTest::SetUp();
    before_ = Patterned(7);
    before_.setByte(TowPositionWing2, 215);
    timer_.setEeprom(before_);
  }

  // A test that needs two different images at once gives the second a name of its own, since both
  // files go to the same folder.
  std::string fileHolding(const TimerImage& image, const std::string& name = "wanted.vtl") {
    return put(name, BytesOf(image)).string();
  }

  // The tool may be done before the timer has recorded its last exchange.
  std::string commands() const {
    EXPECT_TRUE(timer_.waitUntilIdle(std::chrono::milliseconds(5000)));
    return timer_.commands();
  }

  std::vector<WrittenBlock> writtenBlocks() const {
    std::vector<WrittenBlock> blocks;
    for (const SimulatedExchange& exchange : timer_.exchanges()) {
      const std::optional<BlockFrame> block = exchange.block();
      if (block && block->command == TimerCommand::WriteBlock) {
        blocks.push_back(
            {block->start, Bytes(exchange.received.begin() + 5, exchange.received.end())});
      }
    }
    return blocks;
  }

  std::vector<std::filesystem::path> backups() const {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(backupFolder(), error)) {
      if (entry.path().filename() != BackupStore::OrderFileName &&
          entry.path().filename() != VersionStore::LockFileName) {
        files.push_back(entry.path());
      }
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  TimerImage before_;
};

TEST_F(ProgramAndCompareTest, WritesOnlyTheChangedBytesAfterKeepingTheTimersImage) {
  TimerImage wanted = before_;
  wanted.setByte(TowPositionWing2, 40);
  // Bytes 300 and 301 are neighbours and go out as one block, while 105 needs its own: three bytes
  // in two blocks.
  wanted.setByte(300, 1);
  wanted.setByte(301, 2);
  const CommandRun result = run({"program", timer_.devicePath(), fileHolding(wanted)});

  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "Programming compleeted\n");
  EXPECT_EQ(timer_.eeprom(), wanted);
  // The first read supplies both the backup and the comparison, then come two writes, and the last
  // read verifies them.
  EXPECT_EQ(commands(), "rwwr");
  const auto blocks = writtenBlocks();
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].start, 105);
  EXPECT_EQ(blocks[0].data, Bytes{40});
  EXPECT_EQ(blocks[1].start, 300);
  EXPECT_EQ(blocks[1].data, (Bytes{1, 2}));
  EXPECT_EQ(timer_.tooFastBytes(), 0);

  const auto kept = backups();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(contents(kept[0]), BytesOf(before_));
  EXPECT_EQ(result.err, "Backup: " + kept[0].string() + "\n3 bytes written in 2 blocks\n");
}

// One row of the option table: the extra arguments, and the exchanges, backup count and block size
// they must lead to.
struct Steps {
  const char* name;
  std::vector<std::string> options;
  const char* commands;
  std::size_t backups;
  bool wholeImage;  // all 384 bytes in one block, else only the changed byte
};

// GoogleTest finds this by its name and prints the row's name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const Steps& value, std::ostream* out) {
  *out << value.name;
}

// The fixture is already a GoogleTest test class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class ProgramStepsTest : public ProgramAndCompareTest,
                         public ::testing::WithParamInterface<Steps> {};

TEST_P(ProgramStepsTest, LeavesOutWhatItIsToldTo) {
  TimerImage wanted = before_;
  // Byte 200 must not already be 0 in the timer's image, or the rows without --full would have
  // nothing to write.
  wanted.setByte(200, 0);
  std::vector<std::string> arguments{"program", timer_.devicePath(), fileHolding(wanted)};
  arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
  const CommandRun result = run(arguments);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(commands(), GetParam().commands);
  EXPECT_EQ(backups().size(), GetParam().backups);
  EXPECT_EQ(timer_.eeprom(), wanted);
  const auto blocks = writtenBlocks();
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].start, GetParam().wholeImage ? 0 : 200);
  // The braces make a vector with one zero byte, not an empty one.
  EXPECT_EQ(blocks[0].data, GetParam().wholeImage ? BytesOf(wanted) : Bytes{0});
}

// The first read disappears only when --full and --no-backup come together: without --full it is
// needed to find the changes, and without --no-backup it is what gets saved. --no-verify drops the
// last read. The row names become test names, so they must be letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Options, ProgramStepsTest,
    ::testing::Values(Steps{"Everything", {}, "rwr", 1, false},
                      Steps{"NoBackup", {"--no-backup"}, "rwr", 0, false},
                      Steps{"NoVerify", {"--no-verify"}, "rw", 1, false},
                      Steps{"Full", {"--full"}, "rwr", 1, true},
                      Steps{"FullWithoutBackup", {"--full", "--no-backup"}, "wr", 0, true},
                      Steps{"WriteOnly", {"--no-verify", "--full", "--no-backup"}, "w", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramAndCompareTest, ATimerThatAlreadyHoldsTheFileIsNotWritten) {
  const CommandRun result = run({"program", timer_.devicePath(), fileHolding(before_)});
  EXPECT_EQ(result.status, 0) << result.err;
  // With no difference there is neither a write nor a second read to verify one.
  EXPECT_EQ(commands(), "r");
  EXPECT_THAT(result.err, HasSubstr("\n0 bytes written in 0 blocks\n"));
}

// A worn cell keeps its old value whatever is written to it.
TEST_F(ProgramAndCompareTest, AWornCellIsAVerifyErrorNamingTheFieldAndTheBackupStays) {
  // Byte 105 stays at 215 although 40 is sent, so the mismatch shows up only when the image is
  // read back.
  timer_.setFaults({.wornAddress = TowPositionWing2});
  TimerImage wanted = before_;
  wanted.setByte(TowPositionWing2, 40);
  const CommandRun result = run({"program", timer_.devicePath(), fileHolding(wanted)});

  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  const auto kept = backups();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(contents(kept[0]), BytesOf(before_));
  EXPECT_THAT(result.err, HasSubstr("\nVerify Error\n"
                                    "dataset2.tow_position.wing: 40 written, 215 read\n"
                                    "The timer's previous image is in " +
                                    kept[0].string() + "\n"));
  TimerImage expected = wanted;
  // The worn byte was the only change wanted, so the timer ends up with the image it started with.
  expected.setByte(TowPositionWing2, 215);
  EXPECT_EQ(timer_.eeprom(), expected);
}

TEST_F(ProgramAndCompareTest, AWriteThatFailsAfterTheBackupSaysWhereTheBackupIs) {
  timer_.setExchangeListener(
      [this](const SimulatedExchange&) { timer_.setFaults({.noEcho = true}); });
  TimerImage wanted = before_;
  wanted.setByte(ImageOffset::towErrorTimeout, 3);
  const CommandRun result = run({"program", timer_.devicePath(), fileHolding(wanted)});
  EXPECT_EQ(result.status, 1);
  const auto kept = backups();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_THAT(result.err, HasSubstr("Write Error (" + timer_.devicePath() +
                                    ": the timer did not answer the command)\nHint: "));
  EXPECT_THAT(result.err,
              HasSubstr("\nThe timer's previous image is in " + kept[0].string() + "\n"));
  EXPECT_EQ(contents(kept[0]), BytesOf(before_));
}

TEST_F(ProgramAndCompareTest, NothingIsWrittenWhenTheTimerCannotBeReadOrBackedUp) {
  const std::string file = fileHolding(Patterned(7));
  // Only 10 of the 384 bytes arrive, so there is no whole image to save and the run ends before
  // any write.
  timer_.setFaults({.stopAfterDataBytes = 10});
  const CommandRun unread = run({"program", timer_.devicePath(), file});
  EXPECT_EQ(unread.status, 1);
  EXPECT_EQ(unread.err,
            "Read Error (" + timer_.devicePath() + ": the timer stopped after 10 of 384 bytes)\n");

  timer_.setFaults({});
  std::filesystem::create_directories(backupFolder().parent_path());
  put("in-the-way", {});
  // A plain file takes the place of the backup folder, so no backup can be created in it. This
  // relies on the first run having left no folder there, as a file cannot be renamed over a
  // directory.
  std::filesystem::rename(dir_ / "in-the-way", backupFolder());
  const CommandRun unsaved = run({"program", timer_.devicePath(), file});
  EXPECT_EQ(unsaved.status, 1);
  EXPECT_THAT(unsaved.err, HasSubstr("Cannot keep the backup in " + backupFolder().string()));
  // The recorded commands cover both runs, so this rules out a write in either.
  EXPECT_EQ(commands().find('w'), std::string::npos);
  EXPECT_EQ(timer_.eeprom(), before_);
}

// A folder name may hold a newline; printed raw it would pass for the end
// of the line and make up a line of its own.
TEST_F(ProgramAndCompareTest, ABackupPathIsPrintedWithItsControlCharactersWrittenOut) {
  const std::filesystem::path odd = dir_ / "data\nBackup: elsewhere";
  ::setenv("XDG_DATA_HOME", odd.c_str(), 1);
  TimerImage wanted = before_;
  wanted.setByte(TowPositionWing2, 40);  // one byte to program is enough for a backup
  const CommandRun programmed = run({"program", timer_.devicePath(), fileHolding(wanted)});
  EXPECT_EQ(programmed.status, 0) << programmed.err;
  const std::string shown = (dir_ / "data\\nBackup: elsewhere").string();
  EXPECT_EQ(programmed.err.rfind("Backup: " + shown + "/VantrelProg/backups/", 0), 0u)
      << programmed.err;
  EXPECT_EQ(std::count(programmed.err.begin(), programmed.err.end(), '\n'), 2) << programmed.err;
}

TEST_F(ProgramAndCompareTest, VerifyListsTheFieldsInWhichTheTimerDiffersFromTheFile) {
  const CommandRun same = run({"verify", timer_.devicePath(), fileHolding(before_)});
  EXPECT_EQ(same.status, 0) << same.err;
  EXPECT_EQ(same.out, "");

  TimerImage file = before_;
  file.setByte(TowPositionWing2, 40);
  file.setByte(ImageOffset::soundFlag, before_.byte(ImageOffset::soundFlag) == 1 ? 0 : 1);
  const CommandRun different = run({"verify", timer_.devicePath(), fileHolding(file, "b.vtl")});
  EXPECT_EQ(different.status, 1);
  EXPECT_EQ(different.out,
            "Shared, Sound: byte 7 -> on [sound]\n"
            "Data Set 2, Tow position, Wing: 215 -> 40 [dataset2.tow_position.wing]\n");
  EXPECT_EQ(commands(), "rr");
}

// Status 1 is taken by "they differ", so verify reports trouble as 2. Program has no such result
// and ends with 1 when the timer cannot be read.
TEST_F(ProgramAndCompareTest, VerifyTroubleIsStatusTwo) {
  const std::string file = fileHolding(before_);
  EXPECT_EQ(run({"verify", "ttyVantrelNoSuchPort", file}).status, 2);
  EXPECT_EQ(run({"verify", timer_.devicePath(), (dir_ / "none.vtl").string()}).status, 2);
  timer_.setFaults({.noEcho = true});
  const CommandRun unanswered = run({"verify", timer_.devicePath(), file});
  EXPECT_EQ(unanswered.status, 2);
  EXPECT_THAT(unanswered.err, StartsWith("Read Error (" + timer_.devicePath() +
                                         ": the timer did not answer the command)\nHint: "));
}

// A dry run is what verify says, to the byte and the exit status, whatever
// the timer and the file hold, and nothing reaches the timer but reads.
TEST_F(ProgramAndCompareTest, ADryRunListsWhatProgramWouldWriteAsVerifyDoes) {
  TimerImage different = before_;
  different.setByte(TowPositionWing2, 40);
  different.setByte(300, 1);
  const struct {
    const char* name;
    std::string port;
    std::string file;
    int status;
  } cases[] = {
      {"same", timer_.devicePath(), fileHolding(before_), 0},
      {"different", timer_.devicePath(), fileHolding(different, "b.vtl"), 1},
      {"no port", "ttyVantrelNoSuchPort", fileHolding(different, "b.vtl"), 2},
      {"no file", timer_.devicePath(), (dir_ / "none.vtl").string(), 2},
      {"short file", timer_.devicePath(), put("short.vtl", {1, 2, 3}).string(), 2},
  };
  for (const auto& c : cases) {
    const CommandRun dryRun = run({"program", "--dry-run", c.port, c.file});
    const CommandRun verified = run({"verify", c.port, c.file});
    EXPECT_EQ(dryRun.status, c.status) << c.name << ": " << dryRun.err;
    EXPECT_EQ(dryRun.status, verified.status) << c.name;
    EXPECT_EQ(dryRun.out, verified.out) << c.name;
  }
  const CommandRun listed =
      run({"program", timer_.devicePath(), fileHolding(different, "b.vtl"), "--dry-run"});
  EXPECT_THAT(
      listed.out,
      StartsWith("Data Set 2, Tow position, Wing: 215 -> 40 [dataset2.tow_position.wing]\n"));
  EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 2) << listed.out;
  EXPECT_EQ(commands().find_first_not_of('r'), std::string::npos) << commands();
  EXPECT_EQ(timer_.eeprom(), before_);
  EXPECT_TRUE(backups().empty());
}

// The timer still holds what the newest backup holds: no second backup, and
// the tool names the one there is. Each backup tells the file it was for.
TEST_F(ProgramAndCompareTest, BackupsAreNamedAfterTheFileAndNotKeptTwice) {
  TimerImage wanted = before_;
  wanted.setByte(TowPositionWing2, 40);
  const std::string file = fileHolding(wanted, "glider.vtl");
  ASSERT_EQ(run({"program", timer_.devicePath(), file}).status, 0);
  // The first run saved the original image and then changed the timer. The second finds that new
  // image missing from the newest backup and saves it too, so only the third has nothing to add.
  ASSERT_EQ(run({"program", timer_.devicePath(), file}).status, 0);
  const CommandRun third = run({"program", timer_.devicePath(), file});
  EXPECT_EQ(third.status, 0) << third.err;

  // The store lists the newest backup first, which the checks below depend on; backups() sorts by
  // path instead.
  const std::vector<std::filesystem::path> kept = BackupStore(backupFolder()).list();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(contents(kept[0]), BytesOf(wanted));
  EXPECT_EQ(contents(kept[1]), BytesOf(before_));
  for (const std::filesystem::path& backup : kept) {
    EXPECT_EQ(backup.filename().string().rfind("glider_", 0), 0u) << backup;
  }
  EXPECT_THAT(third.err, StartsWith("Backup: " + kept[0].string() +
                                    " (the newest backup already held the timer's image)\n"));
}

TEST_F(ProgramAndCompareTest, DiffComparesTwoFilesFieldByField) {
  TimerImage first = before_;
  first.setWord(ImageOffset::alarmVoltage, 579);
  first.dataSet(3).setStepValue(2, StepColumn::Delay, 25);
  TimerImage second = first;
  second.setWord(ImageOffset::alarmVoltage, 965);
  second.dataSet(3).setStepValue(2, StepColumn::Delay, 50);
  const std::string firstFile = fileHolding(first, "first.vtl");
  const std::string secondFile = fileHolding(second, "second.vtl");

  const CommandRun different = run({"diff", firstFile, secondFile});
  EXPECT_EQ(different.status, 1);
  EXPECT_EQ(different.out,
            "Shared, Alarm voltage: 3000 mV -> 5000 mV [alarm_voltage]\n"
            "Data Set 3, Step 2, Delay: 0.50 s -> 1.00 s [dataset3.step02.delay]\n");
  EXPECT_EQ(different.err, "");
  EXPECT_EQ(run({"diff", firstFile, firstFile}).status, 0);
  EXPECT_EQ(run({"diff", firstFile, (dir_ / "none.vtl").string()}).status, 2);
  EXPECT_EQ(run({"diff", firstFile}).status, 2);
  EXPECT_TRUE(timer_.receivedBytes().empty());
}

}  // namespace
