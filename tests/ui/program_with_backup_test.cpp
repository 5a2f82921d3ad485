// SPDX-License-Identifier: GPL-3.0-or-later
// The timer's image is read and kept as a backup first, only the changed
// bytes are written, and the image is read back; whatever fails after the
// backup says where it is.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "message_box_answerer.h"
#include "program_with_backup_fixture.h"
#include "scoped_variable.h"
#include "sim/simulated_timer.h"
#include "tests/port_is_free.h"
#include "tests/test_files.h"
#include "tests/test_images.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/data_set_page.h"
#include "widget_finder.h"

using namespace vantrel;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

TEST_F(ProgramWithBackupTest, ReadsKeepsTheBackupWritesTheChangedBlocksAndReadsBack) {
  program();

  ASSERT_EQ(boxes_.texts(), std::vector<QString>{"Programming compleeted"});
  EXPECT_EQ(boxes_.seen[0].icon, QMessageBox::Warning);
  ASSERT_EQ(backups().size(), 1u);
  EXPECT_EQ(boxes_.seen[0].detail, backupNote(backups()[0]));
  EXPECT_EQ(frames(), (std::vector<Frame>{{'r', 0, 384},
                                          {'w', static_cast<int>(TowPositionWing2), 1},
                                          {'w', static_cast<int>(DethermalizeDelay1Of4), 2},
                                          {'r', 0, 384}}));
  EXPECT_EQ(statuses_, (std::vector<QString>{"Read eeprom", "Write eeprom", "Verify eeprom"}));
  EXPECT_EQ(progressWindows_.size(), 1u);
  EXPECT_EQ(timer_.eeprom(), wanted_);
  EXPECT_EQ(timer_.tooFastBytes(), 0);
  ASSERT_EQ(backups().size(), 1u);
  EXPECT_EQ(ReadBytes(backups()[0]), BytesOf(old_));
  EXPECT_EQ(imageOf(*commands_), wanted_);
  EXPECT_EQ(progressWindow(), nullptr);
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));
}

// The backup tells which model it came before; a timer put back to what
// the newest backup holds gets no second copy of it.
TEST_F(ProgramWithBackupTest, ABackupIsNamedAfterTheWindowsFileAndNotKeptTwice) {
  QTemporaryDir files;
  const QString glider = files.filePath("glider.vtl");
  WriteBytes(glider.toStdString(), BytesOf(wanted_));
  commands_->files().openFile(glider);
  program();
  ASSERT_EQ(backups().size(), 1u);
  const fs::path first = backups()[0];
  EXPECT_EQ(first.filename().string().rfind("glider_", 0), 0u) << first;

  timer_.setEeprom(old_);
  program();
  EXPECT_EQ(backups(), std::vector<fs::path>{first});
  EXPECT_EQ(ReadBytes(first), BytesOf(old_));
  EXPECT_EQ(timer_.eeprom(), wanted_);
  EXPECT_EQ(boxes_.texts(), std::vector<QString>(2, "Programming compleeted"));
}

TEST_F(ProgramWithBackupTest, ATimerThatHoldsTheValuesAlreadyIsNotWrittenAndTheBoxSaysSo) {
  timer_.setEeprom(wanted_);
  program();
  ASSERT_EQ(boxes_.texts(), std::vector<QString>{"Programming compleeted"});
  EXPECT_EQ(boxes_.seen[0].icon, QMessageBox::Warning);
  ASSERT_EQ(backups().size(), 1u);
  EXPECT_EQ(boxes_.seen[0].detail, "The timer already held these values: nothing was written.\n" +
                                       backupNote(backups()[0]));
  EXPECT_EQ(frames(), (std::vector<Frame>{{'r', 0, 384}}));
  EXPECT_EQ(ReadBytes(backups()[0]), BytesOf(wanted_));
}

// A cell anywhere in the image that does not keep what is written: the
// first byte, the last, a servo limit, a step of the script, and one between.
struct WornCase {
  const char* name;
  std::size_t address;
  std::uint8_t written;  // the window's value; the timer holds another
  std::uint8_t held;
  const char* detail;  // the field named, before the backup's place
};

void PrintTo(const WornCase& c, std::ostream* out) {
  *out << c.name;
}

class WornCellTest : public ProgramWithBackupTest, public ::testing::WithParamInterface<WornCase> {
 protected:
  void SetUp() override {
    ProgramWithBackupTest::SetUp();
    // The window and the timer differ there already.
    if (GetParam().address != TowPositionWing2) {
      wanted_.setByte(GetParam().address, GetParam().written);
      old_.setByte(GetParam().address, GetParam().held);
      loadImage(*commands_, wanted_);
      timer_.setEeprom(old_);
    }
  }
};

TEST_P(WornCellTest, EndsInAVerifyErrorNamingTheFieldAndTheBackup) {
  ASSERT_NE(wanted_.byte(GetParam().address), old_.byte(GetParam().address));
  timer_.setFaults({.wornAddress = GetParam().address});
  program();
  EXPECT_EQ(menuItems_, (std::vector<QString>{"Read out!", "Program!", "Compare with timer...",
                                              "Copy data set...", "Check connection",
                                              "Review and program...", "Undo", "Redo"}));
  ASSERT_EQ(boxes_.texts(), std::vector<QString>{"Verify Error"});
  EXPECT_EQ(boxes_.seen[0].icon, QMessageBox::Critical);
  ASSERT_EQ(backups().size(), 1u);
  EXPECT_EQ(boxes_.seen[0].detail.toStdString(),
            (GetParam().detail + backupNote(backups()[0])).toStdString());
  EXPECT_EQ(ReadBytes(backups()[0]), BytesOf(old_));
  // Read for the backup, the changed blocks written, one of them over the
  // worn cell, and read back.
  const std::vector<Frame> sent = frames();
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent.front(), (Frame{'r', 0, 384}));
  EXPECT_EQ(sent.back(), (Frame{'r', 0, 384}));
  bool overTheCell = false;
  for (std::size_t i = 1; i + 1 < sent.size(); ++i) {
    EXPECT_EQ(sent[i].command, 'w') << i;
    const auto address = static_cast<int>(GetParam().address);
    overTheCell |= sent[i].start <= address && address < sent[i].start + sent[i].length;
  }
  EXPECT_TRUE(overTheCell);
  EXPECT_EQ(timer_.eeprom().byte(GetParam().address), GetParam().held);
  EXPECT_EQ(imageOf(*commands_), wanted_);
  EXPECT_EQ(findByName<SpinEdit>(window_->page(2), "Tow position, Wing")->text(), "40");
  EXPECT_EQ(progressWindow(), nullptr);
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));
}

INSTANTIATE_TEST_SUITE_P(
    ProgramWithBackup, WornCellTest,
    ::testing::Values(
        WornCase{"TheFirstByte", ImageOffset::soundFlag, 1, 0,
                 "Shared, Sound: on written, off read\n"},
        WornCase{"ADataSetsField", TowPositionWing2, 40, 215,
                 "Data Set 2, Tow position, Wing: 40 written, 215 read\n"},
        WornCase{"AStepOfTheScript",
                 ImageOffset::firstDataSet + 2 * DataSetRecord::Size + DataSetOffset::stepWing + 4,
                 77, 12, "Data Set 3, Step 5, Wing: 77 written, 12 read\n"},
        // The stabilizer's span: 5120 in place of 6400, a limit the trackbar
        // can show, as every value the window writes is.
        WornCase{"AServoLimit", TimerImage::pulseSpanOffset(Servo::Stabilizer) + 1, 0x14, 0x19,
                 "Limits, Stabilizer upper limit: 1.98 written, 2.30 read\n"},
        // The rudder's span, likewise.
        WornCase{"TheLastByte", TimerImage::Size - 1, 0x14, 0x19,
                 "Limits, Rudder upper limit: 1.98 written, 2.30 read\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnreadableCase {
  const char* name;
  SimulatedFaults faults;
  const char* reason;
};

class UnreadableTimerTest : public ProgramWithBackupTest,
                            public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableTimerTest, ATimerThatCannotBeReadFirstIsNotWritten) {
  timer_.setFaults(GetParam().faults);
  program();
  ASSERT_EQ(boxes_.texts(), std::vector<QString>{"Read Error"});
  EXPECT_EQ(boxes_.seen[0].icon, QMessageBox::Critical);
  // The port comes first; a silent timer's box tells what to look at.
  const QString detail = boxes_.seen[0].detail;
  EXPECT_TRUE(
      detail.startsWith(QString::fromStdString(timer_.devicePath()) + ": " + GetParam().reason))
      << detail.toStdString();
  EXPECT_TRUE(detail.endsWith("\nNothing was written to the timer.")) << detail.toStdString();
  EXPECT_EQ(frames().size(), 1u);
  EXPECT_EQ(frames()[0].command, 'r');
  EXPECT_EQ(timer_.eeprom(), old_);
  EXPECT_TRUE(backups().empty());
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));
}

INSTANTIATE_TEST_SUITE_P(
    ProgramWithBackup, UnreadableTimerTest,
    ::testing::Values(UnreadableCase{"NoEcho", {.noEcho = true}, "The timer did not answer."},
                      UnreadableCase{"StopsHalfWay",
                                     {.stopAfterDataBytes = 100},
                                     "The timer stopped after 100 of 384 bytes."}),
    [](const auto& info) { return std::string(info.param.name); });

struct LateFailureCase {
  const char* name;
  std::size_t exchangesBeforeFault;
  SimulatedFaults fault;
  const char* text;
  const char* before;  // what the box says before the port
  const char* reason;  // after the port
  const char* after;   // just before where the backup is
  bool written;        // the timer holds the window's values
};

class LateFailureTest : public ProgramWithBackupTest,
                        public ::testing::WithParamInterface<LateFailureCase> {};

// The timer falls silent after the read for the backup, or fails the read
// back after the writes: either way the box says where the timer's old
// image is, and a timer that holds the new bytes, unchecked, is not said to
// be unwritten. The port is free and the progress window gone by the time
// the box shows.
TEST_P(LateFailureTest, EveryFailureAfterTheBackupSaysWhereItIs) {
  timer_.setExchangeListener([this](const SimulatedExchange&) {
    if (timer_.exchanges().size() == GetParam().exchangesBeforeFault) {
      timer_.setFaults(GetParam().fault);
    }
  });
  bool portFreeAtTheBox = false;
  bool progressAtTheBox = true;
  boxes_.whileShown = [&](const MessageBoxAnswerer::Seen&) {
    portFreeAtTheBox = PortIsFree(timer_.devicePath());
    progressAtTheBox = progressWindow() != nullptr;
  };
  program();
  ASSERT_EQ(boxes_.texts(), std::vector<QString>{GetParam().text});
  EXPECT_EQ(boxes_.seen[0].icon, QMessageBox::Critical);
  ASSERT_EQ(backups().size(), 1u);
  EXPECT_EQ(ReadBytes(backups()[0]), BytesOf(old_));
  const QString detail = boxes_.seen[0].detail;
  EXPECT_TRUE(detail.startsWith(GetParam().before + QString::fromStdString(timer_.devicePath()) +
                                ": " + GetParam().reason))
      << detail.toStdString();
  EXPECT_TRUE(detail.endsWith(GetParam().after + QString('\n') + backupNote(backups()[0])))
      << detail.toStdString();
  EXPECT_EQ(timer_.eeprom(), GetParam().written ? wanted_ : old_);
  EXPECT_TRUE(portFreeAtTheBox);
  EXPECT_FALSE(progressAtTheBox);
  EXPECT_EQ(progressWindow(), nullptr);
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));
}

INSTANTIATE_TEST_SUITE_P(
    ProgramWithBackup, LateFailureTest,
    ::testing::Values(LateFailureCase{"TheWrite",
                                      1,
                                      {.noEcho = true},
                                      "Write Error",
                                      "",
                                      "The timer did not answer.\nIs the timer switched on",
                                      "\nNothing was written to the timer.",
                                      false},
                      LateFailureCase{"TheReadBack",
                                      3,
                                      {.noEcho = true},
                                      "Read Error",
                                      "The timer was written, but it could not be read back to "
                                      "check it.\n",
                                      "The timer did not answer.\nIs the timer switched on",
                                      "",
                                      true},
                      LateFailureCase{"TheReadBackStopsHalfWay",
                                      3,
                                      {.stopAfterDataBytes = 10},
                                      "Read Error",
                                      "The timer was written, but it could not be read back to "
                                      "check it.\n",
                                      "The timer stopped after 10 of 384 bytes.",
                                      "",
                                      true}),
    [](const auto& info) { return std::string(info.param.name); });

// The line goes 20 bytes into a long block: the timer holds neither image,
// and the box says so, how far the write came, and what puts it right. (A
// line that goes with the last bytes on their way shows only in the read
// back.)
TEST_F(ProgramWithBackupTest, ALineGoneInTheWriteSaysTheTimerIsPartlyWritten) {
  TimerImage held = wanted_;
  for (std::size_t i = 100; i < 180; ++i) {
    held.setByte(i, static_cast<std::uint8_t>(wanted_.byte(i) ^ 0x55));
  }
  timer_.setEeprom(held);
  timer_.setExchangeListener([this](const SimulatedExchange&) {
    if (timer_.exchanges().size() == 1) {
      timer_.setFaults({.closeAfterDataBytes = 20});
    }
  });
  program();
  ASSERT_EQ(boxes_.texts(), std::vector<QString>{"Write Error"});
  ASSERT_EQ(backups().size(), 1u);
  const QString detail = boxes_.seen[0].detail;
  EXPECT_TRUE(detail.contains("The line went away.")) << detail.toStdString();
  EXPECT_TRUE(detail.contains("\nThe timer is now partly written: ")) << detail.toStdString();
  EXPECT_TRUE(detail.endsWith(
      " changed bytes went out; the rest was not sent. Program! again, or program the backup, "
      "puts it right.\n" +
      backupNote(backups()[0])))
      << detail.toStdString();
  EXPECT_EQ(progressWindow(), nullptr);
}

TEST_F(ProgramWithBackupTest, WhereNoBackupCanBeKeptNothingIsWrittenAndTheBoxSaysWhy) {
  const QString inTheWay = dataHome_.filePath("file");
  std::ofstream(inTheWay.toStdString()) << "not a folder";
  {
    ScopedVariable dataHome("XDG_DATA_HOME", inTheWay.toLocal8Bit());
    program();
  }
  {
    ScopedVariable dataHome("XDG_DATA_HOME", "relative");
    ScopedVariable home("HOME", "also-relative");
    program();
  }
  ASSERT_EQ(boxes_.texts(), (std::vector<QString>{"Backup Error", "Backup Error"}));
  EXPECT_EQ(boxes_.seen[0].detail, "The backup cannot be kept in " + inTheWay +
                                       "/VantrelProg/backups: " + inTheWay +
                                       " is not a folder.\n"
                                       "Nothing was written to the timer.");
  EXPECT_EQ(boxes_.seen[1].detail,
            "There is no folder for the backup: XDG_DATA_HOME is a relative path (\"relative\") "
            "and HOME is a relative path (\"also-relative\").\n"
            "Nothing was written to the timer.");
  EXPECT_EQ(frames(), (std::vector<Frame>{{'r', 0, 384}, {'r', 0, 384}}));
  EXPECT_EQ(timer_.eeprom(), old_);
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));
}

}  // namespace
