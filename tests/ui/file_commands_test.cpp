#include "ui/file_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <vector>

#include "config/memory_settings_store.h"
#include "config/stored_settings.h"
#include "file_dialog_recorder.h"
#include "main_window_fixture.h"
#include "message_recorder.h"
#include "sim/simulated_timer.h"
#include "step_grid_driver.h"
#include "ui/c_dlg_tab.h"
#include "ui/c_vantrel_prog_dlg.h"
#include "ui/spin_edit.h"
#include "ui/step_grid.h"
#include "widget_finder.h"

using namespace vantrel;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes pattern(std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  }
  return bytes;
}

void writeFile(const QString& path, const Bytes& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

Bytes readFile(const QString& path) {
  std::ifstream file(path.toStdString(), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

Bytes bytesOf(const TimerImage& image) {
  return Bytes(image.bytes().begin(), image.bytes().end());
}

SpinEdit* pageEdit(CVantrelProgDlg& window, const QString& name) {
  return findByName<SpinEdit>(window.page(1), name);
}

// A main window on its own settings, answering its message boxes and file
// choosers, with a folder of its own for files.
class FileCommandsTest : public MainWindowFixture {
 public:
  CVantrelProgDlg& start(const QString& fileName = {}) {
    if (!fileName.isEmpty()) {
      stored_.setFileName(fileName.toStdString());
    }
    return MainWindowFixture::start();
  }
  void choose(const QString& command) {
    ASSERT_TRUE(chooseCommand(window_.get(), command)) << command.toStdString();
  }
  void pressOk() {
    for (QPushButton* button : window_->findChildren<QPushButton*>()) {
      if (button->text() == "OK") {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
    }
    FAIL() << "no OK button";
  }
  bool askedToSave() const {
    for (const MessageRecorder::Shown& box : messages_.shown) {
      if (box.text == "Save Changes") {
        EXPECT_EQ(box.icon, MessageIcon::Question);
        EXPECT_EQ(box.buttons, MessageButtons::YesNo);
        return true;
      }
    }
    return false;
  }
  QString path(const QString& name) const { return dir_.filePath(name); }
  QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files); }

  QTemporaryDir dir_;
  FileDialogRecorder dialogs_;
};

const std::vector<FileDialogKind> AskedToSave{FileDialogKind::Save};

}  // namespace

TEST_F(FileCommandsTest, SaveWithoutAFileNameAsksForOneAndReportsTheSave) {
  CVantrelProgDlg& window = start();
  typeInto(spin("Tow error timeout, S"), "99");
  const QString target = path("new.vtl");
  dialogs_.answers = {target};
  choose("Save");

  EXPECT_EQ(dialogs_.asked, AskedToSave);
  ASSERT_EQ(messages_.texts(), (std::vector<QString>{"File Created: " + target, "File Saved"}));
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Warning);
  EXPECT_EQ(messages_.shown[1].icon, MessageIcon::Information);
  const Bytes file = readFile(target);
  EXPECT_EQ(file, bytesOf(window.image()));
  EXPECT_EQ(file[ImageOffset::towErrorTimeout], 99);
  EXPECT_EQ(control<QLineEdit>("File name")->text(), target);
}

TEST_F(FileCommandsTest, SaveAsAlwaysAsksAndEmptiesAnExistingFile) {
  const QString existing = path("long.vtl");
  writeFile(existing, pattern(500));
  CVantrelProgDlg& window = start(existing);
  dialogs_.answers = {existing};
  choose("Save as...");

  EXPECT_EQ(dialogs_.asked, AskedToSave);
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"File Created: " + existing});
  EXPECT_EQ(readFile(existing), bytesOf(window.image()));
}

TEST_F(FileCommandsTest, SaveUnderTheCurrentNameKeepsTheBytesPastTheImage) {
  const QString current = path("long.vtl");
  const Bytes original = pattern(500);
  writeFile(current, original);
  CVantrelProgDlg& window = start(current);
  typeInto(spin("Tow error timeout, S"), "99");
  choose("Save");

  EXPECT_TRUE(dialogs_.asked.empty());
  ASSERT_EQ(messages_.texts(), std::vector<QString>{"File Saved"});
  const Bytes file = readFile(current);
  ASSERT_EQ(file.size(), 500u);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + TimerImage::Size), bytesOf(window.image()));
  EXPECT_EQ(file[ImageOffset::towErrorTimeout], 99);
  EXPECT_EQ(Bytes(file.begin() + TimerImage::Size, file.end()),
            Bytes(original.begin() + TimerImage::Size, original.end()));
}

TEST_F(FileCommandsTest, AChosenFileThatCannotBeCreatedBringsTheChooserBack) {
  CVantrelProgDlg& window = start();
  const QString target = path("x.vtl");
  dialogs_.answers = {path("no-such-folder/x.vtl"), target};
  choose("Save as...");

  EXPECT_EQ(dialogs_.asked.size(), 2u);
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"File Created: " + target});
  EXPECT_EQ(readFile(target), bytesOf(window.image()));
  EXPECT_EQ(control<QLineEdit>("File name")->text(), target);
}

// The chooser's exchange to the controls must not take back a tick made
// since the last exchange from them.
TEST_F(FileCommandsTest, ABoxTickedJustBeforeSaveAsReachesTheFile) {
  start();
  auto* rdt = control<QCheckBox>("RDT");
  QTest::mouseClick(rdt, Qt::LeftButton);
  const QString target = path("new.vtl");
  dialogs_.answers = {target};
  choose("Save as...");

  EXPECT_TRUE(rdt->isChecked());
  EXPECT_EQ(readFile(target)[ImageOffset::rdtFlag], 1);
}

TEST_F(FileCommandsTest, TheSaveTakesATypedNameOnlyForTheNextSaveAndOkStoresIt) {
  const QString current = path("a.vtl");
  writeFile(current, pattern(TimerImage::Size));
  CVantrelProgDlg& window = start(current);
  const QString typed = path("b.vtl");
  QLineEdit* name = control<QLineEdit>("File name");
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, typed);
  choose("Save");

  EXPECT_TRUE(dialogs_.asked.empty());
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"File Saved"});
  EXPECT_EQ(readFile(current), bytesOf(window.image()));
  EXPECT_FALSE(QFile::exists(typed));
  EXPECT_EQ(window.fileName(), typed);

  pressOk();
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(stored_.fileName(), typed.toStdString());
}

TEST_F(FileCommandsTest, OkAfterSaveAsStoresTheNewFileAndTheNextStartLoadsIt) {
  start();
  typeInto(spin("Tow error timeout, S"), "99");
  const QString target = path("new.vtl");
  dialogs_.answers = {target};
  choose("Save as...");
  pressOk();
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  EXPECT_EQ(stored_.fileName(), target.toStdString());

  CVantrelProgDlg& next = start();
  EXPECT_EQ(control<QLineEdit>("File name")->text(), target);
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
  EXPECT_EQ(bytesOf(next.image()), readFile(target));
}

TEST_F(FileCommandsTest, OpeningAShortFileChangesItsBytesOnlyAndShowsTheWholeImage) {
  CVantrelProgDlg& window = start();
  const Bytes before = bytesOf(window.image());
  typeInto(spin("Tow error timeout, S"), "99");
  SpinEdit* towWing = pageEdit(window, "Tow position, Wing");
  typeInto(towWing, "77");
  const Bytes shortFile{1, 0, 1, 5, 6, 3, 0, 0, 40, 50};
  const QString source = path("short.vtl");
  writeFile(source, shortFile);
  dialogs_.answers = {source};
  choose("Open...");

  EXPECT_EQ(dialogs_.asked, std::vector<FileDialogKind>{FileDialogKind::Open});
  EXPECT_TRUE(messages_.shown.empty());
  const Bytes after = bytesOf(window.image());
  EXPECT_EQ(Bytes(after.begin(), after.begin() + 10), shortFile);
  EXPECT_EQ(Bytes(after.begin() + 10, after.end()), Bytes(before.begin() + 10, before.end()));
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "5");
  EXPECT_EQ(towWing->text(), QString::number(window.image().dataSet(1).servoValue(
                                 DataSetOffset::towPosition, Servo::Wing)));
  EXPECT_TRUE(control<QCheckBox>("Sound")->isChecked());
  EXPECT_TRUE(control<QCheckBox>("RDT")->isChecked());
  EXPECT_EQ(control<QComboBox>("go to:")->currentText(), "Step 4");
  EXPECT_EQ(pageEdit(window, "Delayed position, Stabilizer")->text(), "40");
  EXPECT_EQ(control<QLineEdit>("File name")->text(), source);
}

TEST_F(FileCommandsTest, CancelInTheOpenChooserChangesNothing) {
  CVantrelProgDlg& window = start();
  const Bytes before = bytesOf(window.image());
  typeInto(spin("Tow error timeout, S"), "99");
  choose("Open...");

  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(bytesOf(window.image()), before);
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
}

namespace {

struct CancelCase {
  const char* name;
  const char* command;
  const char* currentFile;  // empty: no file name; "missing.vtl" is never created
};

void PrintTo(const CancelCase& c, std::ostream* os) {
  *os << c.name;
}

class SaveCancelTest : public FileCommandsTest, public ::testing::WithParamInterface<CancelCase> {};

}  // namespace

TEST_P(SaveCancelTest, WritesNothingAndShowsNothing) {
  const CancelCase& c = GetParam();
  const Bytes original = pattern(500);
  writeFile(path("old.vtl"), original);
  start(*c.currentFile ? path(c.currentFile) : QString());
  const QString shownName = control<QLineEdit>("File name")->text();
  typeInto(spin("Tow error timeout, S"), "99");
  choose(c.command);

  EXPECT_EQ(dialogs_.asked, AskedToSave);
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(files(), QStringList{"old.vtl"});
  EXPECT_EQ(readFile(path("old.vtl")), original);
  EXPECT_EQ(control<QLineEdit>("File name")->text(), shownName);
  // The changes are still not in any file.
  pressOk();
  EXPECT_TRUE(askedToSave());
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, SaveCancelTest,
    ::testing::Values(CancelCase{"SaveWithoutAName", "Save", ""},
                      CancelCase{"SaveWithAMissingFile", "Save", "missing.vtl"},
                      CancelCase{"SaveAsOverAnExistingFile", "Save as...", "old.vtl"}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return info.param.name; });

namespace {

struct OpenFailure {
  const char* name;
  std::function<QString(const QTemporaryDir&)> target;
  const char* verb;
  const char* reason;
};

void PrintTo(const OpenFailure& c, std::ostream* os) {
  *os << c.name;
}

class OpenFailureTest : public FileCommandsTest,
                        public ::testing::WithParamInterface<OpenFailure> {};

}  // namespace

// The image, the controls and the file name stay on the file that was
// current, so a Save after the failure still goes there.
TEST_P(OpenFailureTest, ShowsTheFileErrorAndKeepsTheCurrentFile) {
  const OpenFailure& c = GetParam();
  const QString current = path("a.vtl");
  writeFile(current, pattern(TimerImage::Size));
  CVantrelProgDlg& window = start(current);
  const Bytes before = bytesOf(window.image());
  typeInto(spin("Tow error timeout, S"), "99");
  const QString target = c.target(dir_);
  dialogs_.answers = {target};
  choose("Open...");

  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, QString("Cannot %1 the file %2").arg(c.verb, target));
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Error);
  EXPECT_EQ(messages_.shown[0].detail, c.reason);
  EXPECT_EQ(bytesOf(window.image()), before);
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
  EXPECT_EQ(control<QLineEdit>("File name")->text(), current);

  choose("Save");
  EXPECT_EQ(dialogs_.asked, std::vector<FileDialogKind>{FileDialogKind::Open});
  EXPECT_EQ(readFile(current)[ImageOffset::towErrorTimeout], 99);
  EXPECT_EQ(messages_.texts().back(), "File Saved");
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, OpenFailureTest,
    ::testing::Values(
        OpenFailure{"MissingFile", [](const QTemporaryDir& dir) { return dir.filePath("no.vtl"); },
                    "open", "No such file or directory"},
        OpenFailure{"Folder", [](const QTemporaryDir& dir) { return dir.path(); }, "open", ""},
        // Opens for reading, but reading its first bytes fails.
        OpenFailure{"UnreadableFile", [](const QTemporaryDir&) { return "/proc/self/mem"; }, "read",
                    "Input/output error"}),
    [](const ::testing::TestParamInfo<OpenFailure>& info) { return info.param.name; });

TEST_F(FileCommandsTest, AFailedWriteShowsTheFileErrorAndKeepsTheChangesUnsaved) {
  start();
  typeInto(spin("Tow error timeout, S"), "99");
  // Opens for writing like any file, but takes no byte.
  dialogs_.answers = {"/dev/full"};
  choose("Save");

  ASSERT_EQ(messages_.texts(),
            (std::vector<QString>{"File Created: /dev/full", "Cannot write the file /dev/full"}));
  EXPECT_EQ(messages_.shown[1].icon, MessageIcon::Error);
  EXPECT_EQ(messages_.shown[1].detail, "No space left on device");
  pressOk();
  EXPECT_TRUE(askedToSave());
}

// ---------------------------------------------------------------------------
// The question at OK

namespace {

struct EditCase {
  const char* name;
  std::function<void(FileCommandsTest&)> edit;
};

void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.name;
}

class UnsavedEditTest : public FileCommandsTest, public ::testing::WithParamInterface<EditCase> {};

}  // namespace

TEST_P(UnsavedEditTest, IsOfferedForSavingAtOk) {
  start();
  GetParam().edit(*this);
  ASSERT_FALSE(askedToSave());
  pressOk();

  EXPECT_TRUE(askedToSave());
  // No closes the window without saving.
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(dialogs_.asked.empty());
  EXPECT_TRUE(files().isEmpty());
}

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
                   goTo->setFocus();
                   QTest::keyClick(goTo, Qt::Key_Down);
                 }},
        EditCase{"Voltage",
                 [](FileCommandsTest& t) { typeInto(t.spin("Alarm Voltage, mV"), "3500"); }}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

namespace {

class SettledTest : public FileCommandsTest, public ::testing::WithParamInterface<EditCase> {};

}  // namespace

// Every case starts on a loaded file: showing it is not an edit either.
TEST_P(SettledTest, AsksNothingAtOk) {
  writeFile(path("start.vtl"), pattern(TimerImage::Size));
  start(path("start.vtl"));
  GetParam().edit(*this);
  pressOk();

  EXPECT_FALSE(askedToSave());
  EXPECT_EQ(window_->result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, SettledTest,
    ::testing::Values(EditCase{"NothingDone", [](FileCommandsTest&) {}},
                      EditCase{"FileNameTyped",
                               [](FileCommandsTest& t) {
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
                                 t.choose("Save");
                               }},
                      EditCase{"EditThenOpen",
                               [](FileCommandsTest& t) {
                                 typeInto(t.spin("Tow error timeout, S"), "99");
                                 writeFile(t.path("other.vtl"), pattern(TimerImage::Size));
                                 t.dialogs_.answers = {t.path("other.vtl")};
                                 t.choose("Open...");
                               }},
                      EditCase{"FailedReadOut",
                               [](FileCommandsTest& t) {
                                 t.stored_.setPort(t.path("no-port").toStdString());
                                 t.choose("Read out!");
                                 EXPECT_EQ(t.messages_.texts(),
                                           std::vector<QString>{"Port busy or not exist!"});
                               }}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST_F(FileCommandsTest, AReadOutIsOfferedForSaving) {
  SimulatedTimer timer;
  ASSERT_TRUE(timer.started()) << timer.failure();
  stored_.setPort(timer.devicePath());
  start();
  choose("Read out!");
  ASSERT_EQ(messages_.texts(), std::vector<QString>{"Readout compleeted"});
  pressOk();
  EXPECT_TRUE(askedToSave());
}

TEST_F(FileCommandsTest, YesSavesUnderTheCurrentNameAndCloses) {
  const QString current = path("a.vtl");
  writeFile(current, pattern(TimerImage::Size));
  start(current);
  typeInto(spin("Tow error timeout, S"), "99");
  messages_.answers = {MessageAnswer::Yes};
  pressOk();

  EXPECT_EQ(messages_.texts(), (std::vector<QString>{"Save Changes", "File Saved"}));
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  EXPECT_EQ(readFile(current)[ImageOffset::towErrorTimeout], 99);
}

// Saved under a new name at OK, the file is the one the next start loads.
TEST_F(FileCommandsTest, YesWithoutAFileNameStoresTheChosenFile) {
  start();
  typeInto(spin("Tow error timeout, S"), "99");
  const QString target = path("new.vtl");
  messages_.answers = {MessageAnswer::Yes};
  dialogs_.answers = {target};
  pressOk();

  EXPECT_EQ(messages_.texts(),
            (std::vector<QString>{"Save Changes", "File Created: " + target, "File Saved"}));
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  EXPECT_EQ(stored_.fileName(), target.toStdString());
  start();
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
}

// Closing after a Yes that saved nothing would drop the only copy of the
// changes: the window stays, and the next OK asks again.
TEST_F(FileCommandsTest, YesThatSavesNothingKeepsTheWindowOpen) {
  for (const QString& answer : {QString(), QString("/dev/full")}) {
    SCOPED_TRACE(answer.toStdString());
    start();
    typeInto(spin("Tow error timeout, S"), "99");
    messages_.shown.clear();
    messages_.answers = {MessageAnswer::Yes};
    dialogs_.answers = {answer};
    pressOk();
    EXPECT_TRUE(askedToSave());
    EXPECT_NE(messages_.texts().back(), "File Saved");
    EXPECT_TRUE(window_->isVisible());

    messages_.shown.clear();
    pressOk();
    EXPECT_TRUE(askedToSave());
    EXPECT_FALSE(window_->isVisible());
  }
}
