// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <ostream>
#include <vector>

#include "config/stored_settings.h"
#include "file_commands_fixture.h"
#include "file_dialog_recorder.h"
#include "main_window_fixture.h"
#include "message_recorder.h"
#include "sim/simulated_timer.h"
#include "step_grid_driver.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/limit_window.h"
#include "ui/windows/main_window.h"

using namespace vantrel;

// ---------------------------------------------------------------------------
// The question at OK

namespace {

// Drives the main window through edits, loads and saves, then presses OK and checks whether the
// question about unsaved changes appears. An EditCase pairs a test name with a function that acts
// on the running fixture; one parameterized suite expects the question after its edit, the other
// expects no box at all. The single tests after them follow one path each, such as a failed save
// or an unreadable last file. Answers go into messages_ and dialogs_ before the action that needs
// them, and the recorded boxes are compared afterwards.
struct EditCase {
  const char* name;
  std::function<void(FileCommandsTest&)> edit;
};

// GoogleTest finds this by the namespace of its argument, so it has to stay beside EditCase.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.name;
}

// Being a FileCommandsTest itself, the test can hand *this to the case's function.
class UnsavedEditTest : public FileCommandsTest, public ::testing::WithParamInterface<EditCase> {};

}  // namespace

TEST_P(UnsavedEditTest, IsOfferedForSavingAtOk) {
  start();
  GetParam().edit(*this);
  // The edit itself must raise no box, so that the question checked below can only come from OK.
  ASSERT_EQ(messages_.texts(), std::vector<QString>{});
  pressOkAnswering(MessageAnswer::No);

  EXPECT_TRUE(askedToSave());
  // No closes the window without saving.
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(dialogs_.asked.empty());
  // The test started without a file, so an empty folder shows that No wrote nothing.
  EXPECT_TRUE(files().isEmpty());
}

// The last argument turns each case's name into the test's suffix. GoogleTest takes only letters,
// digits and underscores there, and each name once per suite.
INSTANTIATE_TEST_SUITE_P(
    FileCommands, UnsavedEditTest,
    ::testing::Values(
        EditCase{"ServoEdit",
                 [](FileCommandsTest& t) {
                   typeInto(pageEdit(*t.window_, "Tow position, Wing"), "77");
                 }},
        EditCase{"DethermalizeDelay",
                 [](FileCommandsTest& t) {
                   typeInto(pageEdit(*t.window_, "Dethermalize delay0, S"), "60");
                 }},
        EditCase{"UpDownArrow",
                 [](FileCommandsTest& t) {
                   // One press has to change the value, so the field must start below its maximum.
                   QTest::mouseClick(pageEdit(*t.window_, "Circle position, Rudder")->upButton(),
                                     Qt::LeftButton);
                 }},
        EditCase{"StepCell",
                 [](FileCommandsTest& t) {
                   StepGridDriver(*t.window_->page(1)->findChild<StepGrid*>())
                       .type("Step 2", "Wing", "12");
                 }},
        EditCase{"Checkbox",
                 [](FileCommandsTest& t) {
                   QTest::mouseClick(t.control<QCheckBox>("Sound"), Qt::LeftButton);
                 }},
        EditCase{"PowerSave",
                 [](FileCommandsTest& t) {
                   QTest::mouseClick(t.control<QCheckBox>("Power save"), Qt::LeftButton);
                 }},
        EditCase{"Timeout",
                 [](FileCommandsTest& t) { typeInto(t.spin("Accelerate error timeout, S"), "9"); }},
        EditCase{"GoToList",
                 [](FileCommandsTest& t) {
                   auto* goTo = t.control<QComboBox>("go to:");
                   // The key acts on the closed list and moves it to the next entry, which needs
                   // an entry below the current one; on the last entry nothing would change and OK
                   // would not ask.
                   goTo->setFocus();
                   QTest::keyClick(goTo, Qt::Key_Down);
                 }},
        EditCase{"Voltage",
                 [](FileCommandsTest& t) { typeInto(t.spin("Alarm Voltage, mV"), "3500"); }}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

namespace {

// A class of its own is needed because every TEST_P of a suite runs with every case of that suite:
// in one class, both lists would meet both expectations.
class SettledTest : public FileCommandsTest, public ::testing::WithParamInterface<EditCase> {};

}  // namespace

// Every case starts on a loaded file: showing it is not an edit either.
TEST_P(SettledTest, AsksNothingAtOk) {
  writeFile(path("start.vtl"), pattern(TimerImage::Size));
  start(path("start.vtl"));
  GetParam().edit(*this);
  // Some cases show boxes of their own, such as the question in EditThenOpen. They are dropped
  // here so that only what OK shows counts.
  messages_.shown.clear();
  pressOk();

  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(window_->result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, SettledTest,
    ::testing::Values(EditCase{"NothingDone", [](FileCommandsTest&) {}},
                      EditCase{"FileNameTyped",
                               [](FileCommandsTest& t) {
                                 // The name box is not part of the configuration, so text typed
                                 // there without a save leaves nothing to ask about.
                                 QLineEdit* name = t.control<QLineEdit>("File name");
                                 name->setFocus();
                                 QTest::keyClicks(name, "x");
                               }},
                      EditCase{"PortTyped",
                               [](FileCommandsTest& t) {
                                 auto* port = t.control<QComboBox>("Port");
                                 port->setFocus();
                                 QTest::keyClicks(port, "9");
                               }},
                      EditCase{"EditThenSave",
                               [](FileCommandsTest& t) {
                                 typeInto(t.spin("Tow error timeout, S"), "99");
                                 // The window holds start.vtl, so Save needs no answer from a file
                                 // chooser.
                                 t.choose("Save");
                               }},
                      EditCase{"EditThenOpen",
                               [](FileCommandsTest& t) {
                                 typeInto(t.spin("Tow error timeout, S"), "99");
                                 writeFile(t.path("other.vtl"), pattern(TimerImage::Size));
                                 // Both answers must be waiting before Open runs: No drops the 99
                                 // at the question, then the chooser gives other.vtl. The image
                                 // then equals a file again, and OK stays silent.
                                 t.dialogs_.answers = {t.path("other.vtl")};
                                 t.messages_.answers = {MessageAnswer::No};
                                 t.choose("Open...");
                               }},
                      EditCase{"FailedReadOut",
                               [](FileCommandsTest& t) {
                                 // Nothing exists at this path, so the read-out fails at the port
                                 // and the image stays as loaded.
                                 t.stored_.setPort(t.path("no-port").toStdString());
                                 t.choose("Read out!");
                                 // Shows that the read-out really failed; one that did nothing at
                                 // all would also leave OK silent. The single text further shows
                                 // that loading start.vtl raised no notice.
                                 EXPECT_EQ(t.messages_.texts(),
                                           std::vector<QString>{"Port busy or not exist!"});
                               }}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST_F(FileCommandsTest, AReadOutIsOfferedForSaving) {
  SimulatedTimer timer;
  ASSERT_TRUE(timer.started()) << timer.failure();
  TimerImage showable = timer.eeprom();
  showable.setWord(ImageOffset::alarmVoltage, 772);  // no notice of a value brought into range
  timer.setEeprom(showable);
  stored_.setPort(timer.devicePath());
  // The window starts without a file, so the values read out next exist in no file and OK has to
  // offer them.
  start();
  choose("Read out!");
  // Stops here if the read-out did not complete, since a question at OK would then prove nothing
  // about it.
  ASSERT_EQ(messages_.texts(), std::vector<QString>{"Readout compleeted"});
  pressOkAnswering(MessageAnswer::Cancel);
  EXPECT_TRUE(askedToSave());
}

TEST_F(FileCommandsTest, YesSavesUnderTheCurrentNameAndCloses) {
  const QString current = path("a.vtl");
  writeFile(current, pattern(TimerImage::Size));
  start(current);
  typeInto(spin("Tow error timeout, S"), "99");
  messages_.answers = {MessageAnswer::Yes};
  pressOk();

  // The exact list matters: a save under a new name would add a "File Created" box between these
  // two.
  EXPECT_EQ(messages_.texts(), (std::vector<QString>{"Save Changes", "File Saved"}));
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  EXPECT_EQ(readFile(current)[ImageOffset::towErrorTimeout], 99);
}

// Saved under a new name at OK, the file is the one the next start loads.
TEST_F(FileCommandsTest, YesWithoutAFileNameStoresTheChosenFile) {
  start();
  typeInto(spin("Tow error timeout, S"), "99");
  const QString target = path("new.vtl");
  // The two answers go to different askers: Yes to the question, then the path to the file chooser
  // that opens because the window has no file name.
  messages_.answers = {MessageAnswer::Yes};
  dialogs_.answers = {target};
  pressOk();

  EXPECT_EQ(messages_.texts(),
            (std::vector<QString>{"Save Changes", "File Created: " + target, "File Saved"}));
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  EXPECT_EQ(stored_.fileName(), target.toStdString());
  // No path is given this time, so only the name stored at OK can lead the new window to the file
  // with the 99.
  start();
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
}

// Closing after a Yes that saved nothing would drop the only copy of the
// changes: the window stays, and the next OK asks again.
TEST_F(FileCommandsTest, YesThatSavesNothingKeepsTheWindowOpen) {
  // A place that takes no configuration: a pipe of the test's own.
  const QString pipe = path("pipe.vtl");
  // The path must really be a pipe. If this failed and the test went on, the second case would
  // name a free path, and the save would succeed.
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  // A chooser cancelled shows nothing more; a place that cannot be written
  // says so, then the chooser comes again and is cancelled.
  const std::vector<std::pair<QString, std::vector<QString>>> cases{
      {QString(), {"Save Changes"}}, {pipe, {"Save Changes", "Cannot write the file " + pipe}}};
  // The empty answer stands for a cancelled chooser and gives one box. The pipe gives two: the
  // write fails, the chooser opens again, finds no second answer and counts as cancelled.
  for (const auto& [answer, boxes] : cases) {
    SCOPED_TRACE(answer.toStdString());
    start();
    typeInto(spin("Tow error timeout, S"), "99");
    // Leaves only the boxes that this OK shows, to be compared with the case's list.
    messages_.shown.clear();
    messages_.answers = {MessageAnswer::Yes};
    dialogs_.answers = {answer};
    pressOk();
    EXPECT_EQ(messages_.texts(), boxes);
    EXPECT_TRUE(window_->isVisible());

    // The failed save must not have marked the change as saved, so OK asks again. No then closes
    // the window, and the next round starts afresh.
    pressOkAnswering(MessageAnswer::No);
    EXPECT_TRUE(askedToSave());
    EXPECT_FALSE(window_->isVisible());
  }
}

// A chosen place that cannot be written, then Cancel: the name box goes back
// to the file the window holds, and OK stores that one.
TEST_F(FileCommandsTest, ASaveThatWroteNothingLeavesTheFileNameAsItWas) {
  const QString current = path("a.vtl");
  writeFile(current, pattern(TimerImage::Size));
  start(current);
  typeInto(spin("Tow error timeout, S"), "99");
  // The folder does not exist, so the write fails. Only one answer is given, for the first of the
  // two choosers.
  dialogs_.answers = {path("no-folder/x.vtl")};
  choose("Save as...");

  // The first chooser gave the bad path, the second was cancelled.
  EXPECT_EQ(dialogs_.asked.size(), 2u);
  EXPECT_EQ(messages_.texts(),
            std::vector<QString>{"Cannot write the file " + path("no-folder/x.vtl")});
  messages_.shown.clear();
  EXPECT_EQ(control<QLineEdit>("File name")->text(), current);
  pressOkAnswering(MessageAnswer::No);
  EXPECT_TRUE(askedToSave());
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  EXPECT_EQ(stored_.fileName(), current.toStdString());
  // The failed attempt left no new file behind.
  EXPECT_EQ(files(), QStringList{"a.vtl"});
}

// The last file opens but cannot be read: the user hears of it, and the name
// is not taken, so that no later Save writes this image over it.
TEST_F(FileCommandsTest, ALastFileThatCannotBeReadIsReportedAndItsNameNotTaken) {
  const QString last = path("last.vtl");
  ASSERT_TRUE(QFile::link("/proc/self/mem", last));
  start(last);

  ASSERT_EQ(messages_.texts(), std::vector<QString>{"Cannot read the file " + last});
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Error);
  EXPECT_EQ(messages_.shown[0].detail, "Input/output error");
  EXPECT_TRUE(control<QLineEdit>("File name")->text().isEmpty());
  EXPECT_TRUE(commands_->session().fileName().isEmpty());
  choose("Save");
  EXPECT_EQ(dialogs_.asked, AskedToSave);
  EXPECT_TRUE(QFileInfo(last).isSymLink());
}

TEST_F(FileCommandsTest, AShortLastFileLeavesTheChangesUnsaved) {
  // 100 bytes are fewer than a whole image, so the values after them do not come from the file.
  writeFile(path("short.vtl"), pattern(100));
  start(path("short.vtl"));
  // The construction value of the alarm voltage, past the short file's end,
  // is one the window cannot show.
  EXPECT_EQ(messages_.texts(),
            std::vector<QString>{"Brought into range: Alarm Voltage, mV 0 \u2192 " +
                                 QLocale().toString(3000)});
  // Nobody typed anything, yet the image differs from the file, its voltage moved from 0 to 3000,
  // so OK must ask.
  pressOkAnswering(MessageAnswer::Cancel);
  EXPECT_TRUE(askedToSave());
}

// A short file whose missing bytes leave every value in range brings
// nothing into range, and is still a change: the bytes past its end are in
// no file. Opened by Open and at start alike.
TEST_F(FileCommandsTest, AShortFileIsAChangeEvenWithNothingBroughtIntoRange) {
  TimerImage image = TimerImage::withLimitDefaults();
  image.setWord(ImageOffset::alarmVoltage, 772);
  const Bytes whole = bytesOf(image);
  const QString file = path("short.vtl");
  writeFile(file, Bytes(whole.begin(), whole.begin() + ImageOffset::limitsBlock));
  const QString heldWarning = "short.vtl holds 372 bytes; a configuration holds 384";
  for (const bool byOpen : {true, false}) {
    SCOPED_TRACE(byOpen ? "by Open" : "at start");
    messages_.shown.clear();
    if (byOpen) {
      start();
      dialogs_.answers = {file};
      choose("Open...");
    } else {
      start(file);
    }
    EXPECT_EQ(messages_.texts(),
              byOpen ? std::vector<QString>{heldWarning} : std::vector<QString>{});
    EXPECT_EQ(bytesOf(imageOf(*commands_)), whole);
    EXPECT_TRUE(window_->isWindowModified());
    pressOkAnswering(MessageAnswer::Cancel);
    EXPECT_TRUE(askedToSave());
  }
}

// Limits shown and taken back unchanged are no change to save.
TEST_F(FileCommandsTest, OkInTheLimitWindowWithoutAChangeLeavesNothingToSave) {
  TimerImage defaults;
  defaults.applyLimitDefaults();
  defaults.setWord(ImageOffset::alarmVoltage, 772);  // no notice of a value brought into range
  writeFile(path("a.vtl"), bytesOf(defaults));
  start(path("a.vtl"));
  QPushButton* limits = findButton(window_.get(), "Limits");
  ASSERT_NE(limits, nullptr);
  bool shown = false;
  // The click on Limits returns only once the modal window has closed. The key that closes it must
  // therefore come from a timer running in that window's own event loop, started before the click.
  QTimer whileOpen;
  whileOpen.setSingleShot(true);
  QObject::connect(&whileOpen, &QTimer::timeout, [&] {
    if (auto* open = qobject_cast<LimitWindow*>(QApplication::activeModalWidget())) {
      shown = true;
      // Return presses the default button, which takes the limits back as they were shown.
      QTest::keyClick(open, Qt::Key_Return);
    }
  });
  whileOpen.start(0);
  QTest::mouseClick(limits, Qt::LeftButton);
  // Without this the test would pass even if the limit window had never opened.
  ASSERT_TRUE(shown);
  // The closed limit window must be gone from the main window's children, not just hidden.
  EXPECT_EQ(window_->findChild<LimitWindow*>(), nullptr);
  messages_.shown.clear();
  pressOk();
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(window_->result(), QDialog::Accepted);
}
