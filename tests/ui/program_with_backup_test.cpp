// SPDX-License-Identifier: GPL-3.0-or-later
// Program! from the main window, end to end: the real popup menu, progress
// window and message boxes against a simulated timer that sends at the line
// rate. The timer's image is read and kept as a backup first, only the
// changed bytes are written, and the image is read back.

#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/command_line_tool.h"
#include "config/backup_store.h"
#include "file_dialog_recorder.h"
#include "link/serial_port.h"
#include "main_window_fixture.h"
#include "message_box_answerer.h"
#include "popup_menu_picker.h"
#include "scoped_variable.h"
#include "sim/simulated_timer.h"
#include "tests/port_is_free.h"
#include "tests/test_files.h"
#include "tests/test_images.h"
#include "ui/services/stop_signal_watcher.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/data_set_page.h"
#include "widget_finder.h"

using namespace vantrel;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const std::size_t TowPositionWing2 =
    TimerImage::dataSetOffset(2) +
    DataSetRecord::servoOffset(DataSetOffset::towPosition, Servo::Wing);
const std::size_t DethermalizeDelay1Of4 =
    TimerImage::dataSetOffset(4) + DataSetRecord::dethermalizeDelayOffset(1);

struct Frame {
  int command;
  int start;
  int length;
  bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Frame& frame) {
  return out << static_cast<char>(frame.command) << ' ' << frame.start << '+' << frame.length;
}

// The window shows `wanted_`; the timer holds `old_`, which differs in two
// fields: data set 2's tow position for the wing (215 there, 40 here) and
// data set 4's second dethermalize delay (120 s there, 300 s here).
class ProgramWithBackupTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(timer_.started()) << timer_.failure();
    ASSERT_TRUE(dataHome_.isValid());
    stored_.setPort(timer_.devicePath());
    start();
    finishEditsAsCommandsDo();
    wanted_ = imageOf(*commands_);
    wanted_.setByte(TowPositionWing2, 40);
    wanted_.dataSet(4).setDethermalizeDelay(1, 300);
    loadImage(*commands_, wanted_);
    old_ = wanted_;
    old_.setByte(TowPositionWing2, 215);
    old_.dataSet(4).setDethermalizeDelay(1, 120);
    timer_.setEeprom(old_);
  }

  fs::path backupFolder() const {
    return fs::path(dataHome_.path().toStdString()) / "VantrelProg" / "backups";
  }
  std::vector<fs::path> backups() const { return BackupStore(backupFolder()).list(); }
  QString backupNote(const fs::path& backup) const {
    return "The timer's previous image is in " + QString::fromStdString(backup.string());
  }

  // Program! as a user picks it, with the real boxes closed once they are
  // up; the statuses the progress window showed are noted on the way.
  void program() {
    EventLoopWatcher statusWatcher(
        [this] {
          if (QDialog* progress = progressWindow()) {
            progressWindows_.insert(progress);
            const QString status = findByName<QLabel>(progress, "Status")->text();
            if (statuses_.empty() || statuses_.back() != status) {
              statuses_.push_back(status);
            }
          }
          return false;
        },
        1);
    menuItems_ = pickFromPopupMenu(window_.get(), "Do", "Program!");
    ASSERT_TRUE(timer_.waitUntilIdle(2s));
  }

  std::vector<Frame> frames() const {
    std::vector<Frame> sent;
    for (const SimulatedExchange& exchange : timer_.exchanges()) {
      const std::optional<BlockFrame> block = exchange.block();
      sent.push_back(block ? Frame{block->command, block->start, block->length}
                           : Frame{exchange.command, -1, -1});
    }
    return sent;
  }

  SimulatedTimer timer_{{.paceAtLineRate = true}};
  QTemporaryDir dataHome_;
  ScopedVariable dataHomeVariable_{"XDG_DATA_HOME", dataHome_.path().toLocal8Bit()};
  MessageBoxAnswerer boxes_;
  TimerImage wanted_;
  TimerImage old_;
  std::vector<QString> statuses_;
  std::set<QDialog*> progressWindows_;
  std::vector<QString> menuItems_;
};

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
        WornCase{"TheFirstByte", ImageOffset::soundFlag, 1, 0, "Sound: on written, off read\n"},
        WornCase{"ADataSetsField", TowPositionWing2, 40, 215,
                 "Data Set 2, Tow position, Wing: 40 written, 215 read\n"},
        WornCase{"AStepOfTheScript",
                 ImageOffset::firstDataSet + 2 * DataSetRecord::Size + DataSetOffset::stepWing + 4,
                 77, 12, "Data Set 3, Step 5, Wing: 77 written, 12 read\n"},
        // 2808 and 2800 read alike in milliseconds: the box tells them apart.
        WornCase{"AServoLimit", ImageOffset::limitsBlock, 0xF8, 0xF0,
                 "Limit Setup, Stabilizer lower limit, ms: 0.70 (2808) written, 0.70 (2800) read\n"
                 "Limit Setup, Stabilizer upper limit, ms: 2.30 (9208) written, 2.30 (9200) "
                 "read\n"},
        // The rudder's span: 6144 in place of 6400.
        WornCase{"TheLastByte", TimerImage::Size - 1, 0x18, 0x19,
                 "Limit Setup, Rudder upper limit, ms: 2.24 written, 2.30 read\n"}),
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

// A kill while Program! writes the first of two blocks: that block is
// finished, the second never begun, the program is asked to end once, and
// no box is left for anyone to answer.
TEST_F(ProgramWithBackupTest, AStopSignalEndsTheProgramOnceTheBlockUnderWayIsWhole) {
  TimerImage held = wanted_;
  for (std::size_t i = 100; i < 160; ++i) {
    held.setByte(i, static_cast<std::uint8_t>(wanted_.byte(i) ^ 0x55));
  }
  for (std::size_t i = 300; i < 305; ++i) {
    held.setByte(i, static_cast<std::uint8_t>(wanted_.byte(i) ^ 0x55));
  }
  timer_.setEeprom(held);
  std::vector<int> quits;
  const StopSignalWatcher watcher([&](int status) { quits.push_back(status); });
  const std::size_t heard = timer_.receivedBytes().size();
  // The read for the backup sends 5 bytes, the write 5 before its data.
  std::thread killer([&] {
    if (timer_.waitFor([&] { return timer_.receivedBytes().size() >= heard + 10 + 10; }, 20s)) {
      ::kill(::getpid(), SIGTERM);
    }
  });
  program();
  killer.join();
  EXPECT_EQ(quits, std::vector<int>{128 + SIGTERM});
  EXPECT_EQ(boxes_.texts(), std::vector<QString>{});
  ASSERT_TRUE(timer_.waitUntilIdle(2s));
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    ASSERT_EQ(timer_.eeprom().byte(i), i < 300 ? wanted_.byte(i) : held.byte(i)) << i;
  }
  ASSERT_EQ(backups().size(), 1u);
  EXPECT_EQ(progressWindow(), nullptr);
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));
}

// Each of the signals that ask a program to stop: one left to its default
// would end the window at once, with no word and no settings kept.
TEST_F(ProgramWithBackupTest, EachStopSignalWithNoExchangeEndsTheProgramAtOnce) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    std::vector<int> quits;
    const StopSignalWatcher watcher([&](int status) { quits.push_back(status); });
    // Raised while left to its default, it would end the test program too.
    struct sigaction taken {};
    ::sigaction(signal, nullptr, &taken);
    ASSERT_NE(taken.sa_handler, SIG_DFL);
    ::raise(signal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !quits.empty(); }, 5000));
    EXPECT_EQ(quits, std::vector<int>{128 + signal});
  }
  EXPECT_TRUE(timer_.receivedBytes().empty());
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

// The window keeps its backup where the command-line tool keeps its own:
// the tool puts the window's backup back into the timer, and the window's
// "Open backup..." shows the tool's backup first and opens it.
TEST_F(ProgramWithBackupTest, TheWindowAndTheToolSeeEachOthersBackups) {
  program();
  ASSERT_EQ(backups().size(), 1u);
  const fs::path windows = backups()[0];

  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(
      CommandLineTool(out, err, false).run({"program", timer_.devicePath(), windows.string()}), 0)
      << err.str();
  EXPECT_EQ(timer_.eeprom(), old_);
  ASSERT_EQ(backups().size(), 2u);
  const fs::path tools = backups()[0];
  EXPECT_EQ(backups()[1], windows);
  EXPECT_NE(err.str().find("Backup: " + tools.string() + "\n"), std::string::npos) << err.str();
  EXPECT_EQ(ReadBytes(tools), BytesOf(wanted_));

  loadImage(*commands_, old_);
  const std::vector<QString> newestFirst{QString::fromStdString(tools.filename().string()),
                                         QString::fromStdString(windows.filename().string())};
  QString chooserFolder;
  std::vector<QString> shown;
  // The chooser lists the files as they come and sorts them a moment later;
  // the user then double-clicks the top one.
  QElapsedTimer waited;
  waited.start();
  bool picked = false;
  EventLoopWatcher chooser([&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* view = dialog ? dialog->findChild<QTreeView*>("treeView") : nullptr;
    if (view == nullptr) {
      return picked;
    }
    if (waited.elapsed() > 10000) {
      QTest::keyClick(dialog, Qt::Key_Escape);  // fail, not hang
      return true;
    }
    if (!picked) {
      shown.clear();
      for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        shown.push_back(view->model()->index(row, 0, view->rootIndex()).data().toString());
      }
      if (shown != newestFirst && waited.elapsed() < 5000) {
        return false;
      }
      chooserFolder = dialog->directory().absolutePath();
    }
    picked = true;
    const QRect top = view->visualRect(view->model()->index(0, 0, view->rootIndex()));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, top.center());
    return false;
  });
  const std::vector<QString> items = pickFromPopupMenu(window_.get(), "File", "Open backup...");

  ASSERT_GE(items.size(), 4u);
  EXPECT_EQ(items[3], "Open backup...");
  EXPECT_EQ(chooserFolder, QString::fromStdString(backupFolder().string()));
  EXPECT_EQ(shown, newestFirst);
  EXPECT_EQ(commands_->session().fileName(), QString::fromStdString(tools.string()));
  EXPECT_EQ(imageOf(*commands_), wanted_);
}

// A backup opened in the window stays as the timer held it: Save, Save as
// onto it and the question before another file opens each say so and go to
// a file of the user's own, and the chooser does not offer the backups'
// folder for it.
TEST_F(ProgramWithBackupTest, ABackupOpenedIsNeverSavedOver) {
  program();
  ASSERT_EQ(backups().size(), 1u);
  const fs::path backup = backups()[0];
  const QString backupName = QString::fromStdString(backup.string());
  const QString kept =
      backup.filename().string().c_str() + QString(" is a backup of the timer's image");
  FileDialogRecorder files;
  files.answers = {backupName};
  pickFromPopupMenu(window_.get(), "File", "Open backup...");
  ASSERT_EQ(commands_->session().fileName(), backupName);

  const fs::path scratch = fs::path(dataHome_.path().toStdString());
  const QString mine = QString::fromStdString((scratch / "mine.vtl").string());
  files.answers = {backupName, mine};
  boxes_.seen.clear();
  pickFromPopupMenu(window_.get(), "File", "Save");
  EXPECT_EQ(files.asked, (std::vector<FileDialogKind>{FileDialogKind::OpenBackup,
                                                      FileDialogKind::Save, FileDialogKind::Save}));
  // The backup refused is not taken as the folder to save in.
  ASSERT_EQ(files.folders.size(), 3u);
  EXPECT_EQ(files.folders[0].toStdString(), backupFolder().string());
  EXPECT_EQ(files.folders[1].toStdString(), "");
  EXPECT_EQ(files.folders[2].toStdString(), "");
  EXPECT_EQ(boxes_.texts(),
            (std::vector<QString>{kept, kept, "File Created: " + mine, "File Saved"}));
  EXPECT_EQ(ReadBytes(backup), BytesOf(old_));
  EXPECT_EQ(ReadBytes(mine.toStdString()), BytesOf(imageOf(*commands_)));
  EXPECT_EQ(commands_->session().fileName(), mine);

  files.answers = {backupName};
  pickFromPopupMenu(window_.get(), "File", "Open backup...");
  ASSERT_EQ(commands_->session().fileName(), backupName);
  typeInto(spin("Tow error timeout, S"), "99");
  const QString other = QString::fromStdString((scratch / "other.vtl").string());
  fs::copy_file(backup, other.toStdString());
  files.answers = {mine, other};
  files.asked.clear();
  boxes_.answers = {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Yes};
  boxes_.seen.clear();
  pickFromPopupMenu(window_.get(), "File", "Open...");
  ASSERT_GE(boxes_.texts().size(), 3u);
  EXPECT_EQ(boxes_.texts()[0], "Save Changes");
  EXPECT_EQ(boxes_.texts()[1], kept);
  EXPECT_EQ(boxes_.texts()[2], "mine.vtl already exists.\nDo you want to replace it?");
  EXPECT_EQ(files.asked, (std::vector<FileDialogKind>{FileDialogKind::Save, FileDialogKind::Open}));
  EXPECT_EQ(ReadBytes(backup), BytesOf(old_));
  EXPECT_EQ(ReadBytes(mine.toStdString())[ImageOffset::towErrorTimeout], 99);
  EXPECT_EQ(commands_->session().fileName(), other);
}

// A backup's name typed into the file name box and saved with the key is
// refused as well; the chooser comes for a name of the user's own.
TEST_F(ProgramWithBackupTest, ABackupNamedInTheFileNameBoxIsNotSavedOver) {
  program();
  ASSERT_EQ(backups().size(), 1u);
  const fs::path backup = backups()[0];
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  auto* nameBox = control<QLineEdit>("File name");
  nameBox->setFocus();
  nameBox->selectAll();
  QTest::keyClicks(nameBox, QString::fromStdString(backup.string()));
  FileDialogRecorder files;
  boxes_.seen.clear();
  QTest::keySequence(nameBox, QKeySequence("Ctrl+S"));
  EXPECT_EQ(boxes_.texts(),
            std::vector<QString>{QString::fromStdString(backup.filename().string()) +
                                 " is a backup of the timer's image"});
  EXPECT_EQ(files.asked, std::vector<FileDialogKind>{FileDialogKind::Save});
  EXPECT_EQ(ReadBytes(backup), BytesOf(old_));
}

TEST_F(ProgramWithBackupTest, OpenBackupBeforeAnyProgrammingSaysThereAreNone) {
  const std::vector<QString> items = pickFromPopupMenu(window_.get(), "File", "Open backup...");
  ASSERT_GE(items.size(), 4u);
  EXPECT_EQ(std::vector<QString>(items.begin(), items.begin() + 4),
            (std::vector<QString>{"Open...", "Save", "Save as...", "Open backup..."}));
  ASSERT_EQ(boxes_.texts(), std::vector<QString>{"There are no backups yet"});
  EXPECT_EQ(boxes_.seen[0].icon, QMessageBox::Information);
  EXPECT_EQ(boxes_.seen[0].detail, "Program! keeps the timer's previous image in " +
                                       QString::fromStdString(backupFolder().string()) +
                                       " before it writes.");
}

}  // namespace
