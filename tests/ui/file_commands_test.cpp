#include "ui/commands/file_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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
#include "message_box_answerer.h"
#include "message_recorder.h"
#include "sim/simulated_timer.h"
#include "step_grid_driver.h"
#include "tests/file_size_limit.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/limit_window.h"
#include "ui/windows/main_window.h"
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

SpinEdit* pageEdit(MainWindow& window, const QString& name) {
  return findByName<SpinEdit>(window.page(1), name);
}

// A main window on its own settings, answering its message boxes and file
// choosers, with a folder of its own for files.
class FileCommandsTest : public MainWindowFixture {
 public:
  MainWindow& start(const QString& fileName = {}) {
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
        EXPECT_EQ(box.buttons, MessageButtons::YesNoCancel);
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

class FailedWriteTest : public FileCommandsTest,
                        public ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_F(FileCommandsTest, SaveWithoutAFileNameAsksForOneAndReportsTheSave) {
  MainWindow& window = start();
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

// The file chosen to be replaced ends up holding the image alone, and is
// replaced only once the user said so; No brings the chooser back.
TEST_F(FileCommandsTest, SaveAsAsksBeforeReplacingAnExistingFile) {
  const QString existing = path("long.vtl");
  const Bytes original = pattern(500);
  writeFile(existing, original);
  MainWindow& window = start();
  messages_.answers = {MessageAnswer::No, MessageAnswer::Yes};
  dialogs_.answers = {existing, existing};
  choose("Save as...");
  ASSERT_EQ(dialogs_.asked,
            (std::vector<FileDialogKind>{FileDialogKind::Save, FileDialogKind::Save}));
  const QString question = "long.vtl already exists.\nDo you want to replace it?";
  ASSERT_EQ(messages_.texts(), (std::vector<QString>{question, question, "File Saved"}));
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Warning);
  EXPECT_EQ(messages_.shown[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(messages_.shown[2].icon, MessageIcon::Information);
  EXPECT_EQ(readFile(existing), bytesOf(window.image()));
  EXPECT_EQ(control<QLineEdit>("File name")->text(), existing);
  EXPECT_EQ(files(), QStringList{"long.vtl"});
}

TEST_F(FileCommandsTest, NoToReplacingThenCancelLeavesTheFileAsItWas) {
  const QString existing = path("long.vtl");
  const Bytes original = pattern(500);
  writeFile(existing, original);
  start();
  typeInto(spin("Tow error timeout, S"), "99");
  dialogs_.answers = {existing};
  choose("Save as...");

  EXPECT_EQ(dialogs_.asked,
            (std::vector<FileDialogKind>{FileDialogKind::Save, FileDialogKind::Save}));
  EXPECT_EQ(messages_.texts().size(), 1u);
  EXPECT_EQ(readFile(existing), original);
  EXPECT_TRUE(control<QLineEdit>("File name")->text().isEmpty());
}

TEST_F(FileCommandsTest, SaveUnderTheCurrentNameKeepsTheBytesPastTheImage) {
  const QString current = path("long.vtl");
  const Bytes original = pattern(500);
  writeFile(current, original);
  MainWindow& window = start(current);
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
  MainWindow& window = start();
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

// The file the window shows is the file Save writes: a name typed into the
// box is created there, and the file loaded before stays as it was.
TEST_F(FileCommandsTest, SaveWritesTheFileWhoseNameTheBoxShows) {
  const QString current = path("a.vtl");
  const Bytes original = pattern(TimerImage::Size);
  writeFile(current, original);
  MainWindow& window = start(current);
  typeInto(spin("Tow error timeout, S"), "99");
  const QString typed = path("b.vtl");
  QLineEdit* name = control<QLineEdit>("File name");
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, typed);
  choose("Save");

  EXPECT_TRUE(dialogs_.asked.empty());
  EXPECT_EQ(messages_.texts(), (std::vector<QString>{"File Created: " + typed, "File Saved"}));
  EXPECT_EQ(readFile(current), original);
  EXPECT_EQ(readFile(typed), bytesOf(window.image()));
  EXPECT_EQ(readFile(typed)[ImageOffset::towErrorTimeout], 99);

  pressOk();
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_FALSE(askedToSave());
  EXPECT_EQ(stored_.fileName(), typed.toStdString());
  start();
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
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

  MainWindow& next = start();
  EXPECT_EQ(control<QLineEdit>("File name")->text(), target);
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
  EXPECT_EQ(bytesOf(next.image()), readFile(target));
}

TEST_F(FileCommandsTest, OpeningAShortFileChangesItsBytesOnlyAndShowsTheWholeImage) {
  MainWindow& window = start();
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
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Save Changes"});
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
  // The window now holds bytes that no file holds.
  messages_.shown.clear();
  pressOk();
  EXPECT_TRUE(askedToSave());
}

TEST_F(FileCommandsTest, CancelInTheOpenChooserChangesNothing) {
  MainWindow& window = start();
  const Bytes before = bytesOf(window.image());
  typeInto(spin("Tow error timeout, S"), "99");
  choose("Open...");

  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Save Changes"});
  EXPECT_EQ(bytesOf(window.image()), before);
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
}

namespace {

struct CancelCase {
  const char* name;
  const char* command;
  const char* currentFile;  // empty: no file name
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
  for (const QString& text : messages_.texts()) {
    EXPECT_TRUE(text.endsWith("Do you want to replace it?")) << text.toStdString();
  }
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
                      CancelCase{"SaveWithANameInAMissingFolder", "Save", "missing/x.vtl"},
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
  MainWindow& window = start(current);
  const Bytes before = bytesOf(window.image());
  typeInto(spin("Tow error timeout, S"), "99");
  const QString target = c.target(dir_);
  dialogs_.answers = {target};
  choose("Open...");

  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].text, "Save Changes");
  EXPECT_EQ(messages_.shown[1].text, QString("Cannot %1 the file %2").arg(c.verb, target));
  EXPECT_EQ(messages_.shown[1].icon, MessageIcon::Error);
  EXPECT_EQ(messages_.shown[1].detail, c.reason);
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

// The disk fills up half-way through the new file: the old one must stay
// byte for byte, and the changes are still not in any file.
TEST_P(FailedWriteTest, ShowsTheFileErrorAndLeavesTheOldFileAsItWas) {
  const QString current = path("long.vtl");
  const Bytes original = pattern(500);
  writeFile(current, original);
  start(current);
  typeInto(spin("Tow error timeout, S"), "99");
  messages_.answers = {MessageAnswer::Yes};
  dialogs_.answers = {current};
  {
    const FileSizeLimit diskFullAfter(100);
    choose(GetParam());
  }

  const std::vector<QString> texts = messages_.texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "Cannot write the file " + current);
  EXPECT_EQ(messages_.shown.back().icon, MessageIcon::Error);
  EXPECT_EQ(messages_.shown.back().detail, "File too large");
  EXPECT_EQ(readFile(current), original);
  EXPECT_EQ(files(), QStringList{"long.vtl"});
  EXPECT_EQ(control<QLineEdit>("File name")->text(), current);
  messages_.shown.clear();
  messages_.answers.clear();
  pressOk();
  EXPECT_TRUE(askedToSave());
}

INSTANTIATE_TEST_SUITE_P(FileCommands, FailedWriteTest, ::testing::Values("Save", "Save as..."),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).starts_with("Save as") ? "SaveAs"
                                                                                 : "Save";
                         });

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
  messages_.shown.clear();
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

// A chosen place that cannot be written, then Cancel: the name box goes back
// to the file the window holds, and OK stores that one.
TEST_F(FileCommandsTest, ASaveThatWroteNothingLeavesTheFileNameAsItWas) {
  const QString current = path("a.vtl");
  writeFile(current, pattern(TimerImage::Size));
  start(current);
  typeInto(spin("Tow error timeout, S"), "99");
  dialogs_.answers = {path("no-folder/x.vtl")};
  choose("Save as...");

  EXPECT_EQ(dialogs_.asked.size(), 2u);
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(control<QLineEdit>("File name")->text(), current);
  pressOk();
  EXPECT_TRUE(askedToSave());
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  EXPECT_EQ(stored_.fileName(), current.toStdString());
  EXPECT_EQ(files(), QStringList{"a.vtl"});
}

// The last file opens but cannot be read: the user hears of it, and the name
// is not taken, so that no later Save writes this image over it.
TEST_F(FileCommandsTest, ALastFileThatCannotBeReadIsReportedAndItsNameNotTaken) {
  const QString last = path("last.vtl");
  ASSERT_TRUE(QFile::link("/proc/self/mem", last));
  MainWindow& window = start(last);

  ASSERT_EQ(messages_.texts(), std::vector<QString>{"Cannot read the file " + last});
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Error);
  EXPECT_EQ(messages_.shown[0].detail, "Input/output error");
  EXPECT_TRUE(control<QLineEdit>("File name")->text().isEmpty());
  EXPECT_TRUE(window.fileName().isEmpty());
  choose("Save");
  EXPECT_EQ(dialogs_.asked, AskedToSave);
  EXPECT_TRUE(QFileInfo(last).isSymLink());
}

TEST_F(FileCommandsTest, AShortLastFileLeavesTheChangesUnsaved) {
  writeFile(path("short.vtl"), pattern(100));
  start(path("short.vtl"));
  EXPECT_TRUE(messages_.shown.empty());
  pressOk();
  EXPECT_TRUE(askedToSave());
}

// Limits shown and taken back unchanged are no change to save.
TEST_F(FileCommandsTest, OkInTheLimitWindowWithoutAChangeLeavesNothingToSave) {
  TimerImage defaults;
  defaults.applyLimitDefaults();
  writeFile(path("a.vtl"), bytesOf(defaults));
  start(path("a.vtl"));
  QPushButton* limits = nullptr;
  for (QPushButton* button : window_->findChildren<QPushButton*>()) {
    if (button->text() == "Limits") {
      limits = button;
    }
  }
  ASSERT_NE(limits, nullptr);
  bool shown = false;
  QTimer whileOpen;
  whileOpen.setSingleShot(true);
  QObject::connect(&whileOpen, &QTimer::timeout, [&] {
    if (auto* open = qobject_cast<LimitWindow*>(QApplication::activeModalWidget())) {
      shown = true;
      QTest::keyClick(open, Qt::Key_Return);
    }
  });
  whileOpen.start(0);
  QTest::mouseClick(limits, Qt::LeftButton);
  ASSERT_TRUE(shown);
  EXPECT_EQ(window_->findChild<LimitWindow*>(), nullptr);
  pressOk();
  EXPECT_FALSE(askedToSave());
  EXPECT_EQ(window_->result(), QDialog::Accepted);
}

// ---------------------------------------------------------------------------
// The question before whatever would drop unsaved changes

namespace {

struct Closer {
  const char* name;
  std::function<void(FileCommandsTest&)> close;
  QDialog::DialogCode result;
};

void PrintTo(const Closer& c, std::ostream* os) {
  *os << c.name;
}

void clickButton(QWidget* window, const QString& text) {
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->text() == text) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  }
  FAIL() << "no button " << text.toStdString();
}

const Closer Closers[] = {
    {"Ok", [](FileCommandsTest& t) { t.pressOk(); }, QDialog::Accepted},
    {"Cancel", [](FileCommandsTest& t) { clickButton(t.window_.get(), "Cancel"); },
     QDialog::Rejected},
    {"Escape",
     [](FileCommandsTest&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
     QDialog::Rejected},
    {"CloseBox", [](FileCommandsTest& t) { t.window_->close(); }, QDialog::Rejected}};

// A loaded file, and a change to it in the window.
class ChangedFileTest : public FileCommandsTest {
 public:
  void startWithAChange() {
    writeFile(path("a.vtl"), original_);
    start(path("a.vtl"));
    typeInto(spin("Tow error timeout, S"), "99");
  }
  const Bytes original_ = pattern(TimerImage::Size);
};

class CloserTest : public ChangedFileTest, public ::testing::WithParamInterface<Closer> {};

}  // namespace

TEST_P(CloserTest, CancelInTheQuestionKeepsTheWindowAndTheChange) {
  startWithAChange();
  messages_.answers = {MessageAnswer::Cancel};
  GetParam().close(*this);

  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Save Changes"});
  EXPECT_TRUE(askedToSave());
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
  EXPECT_EQ(readFile(path("a.vtl")), original_);
  messages_.shown.clear();
  GetParam().close(*this);
  EXPECT_TRUE(askedToSave());
}

TEST_P(CloserTest, NoDropsTheChangeAndCloses) {
  startWithAChange();
  messages_.answers = {MessageAnswer::No};
  GetParam().close(*this);

  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Save Changes"});
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(window_->result(), GetParam().result);
  EXPECT_EQ(readFile(path("a.vtl")), original_);
}

TEST_P(CloserTest, YesSavesAndCloses) {
  startWithAChange();
  messages_.answers = {MessageAnswer::Yes};
  GetParam().close(*this);

  EXPECT_EQ(messages_.texts(), (std::vector<QString>{"Save Changes", "File Saved"}));
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(window_->result(), GetParam().result);
  EXPECT_EQ(readFile(path("a.vtl"))[ImageOffset::towErrorTimeout], 99);
}

INSTANTIATE_TEST_SUITE_P(FileCommands, CloserTest, ::testing::ValuesIn(Closers),
                         [](const ::testing::TestParamInfo<Closer>& info) {
                           return info.param.name;
                         });

namespace {

struct Replacer {
  const char* name;
  // Runs the action that replaces the window's image.
  std::function<void(FileCommandsTest&)> run;
  // The value the window shows once the action went through.
  const char* replaced;
};

void PrintTo(const Replacer& c, std::ostream* os) {
  *os << c.name;
}

// Opens a file whose tow error timeout is 7, or reads a timer whose
// timeout is 7.
class ReplacerTest : public ChangedFileTest, public ::testing::WithParamInterface<Replacer> {
 public:
  void SetUp() override {
    ASSERT_TRUE(timer_.started()) << timer_.failure();
    TimerImage eeprom;
    eeprom.setByte(ImageOffset::towErrorTimeout, 7);
    timer_.setEeprom(eeprom);
    stored_.setPort(timer_.devicePath());
    writeFile(path("other.vtl"), bytesOf(eeprom));
    dialogs_.answers = {path("other.vtl")};
  }

  SimulatedTimer timer_;
};

const Replacer Replacers[] = {{"Open", [](FileCommandsTest& t) { t.choose("Open..."); }, "7"},
                              {"ReadOut", [](FileCommandsTest& t) { t.choose("Read out!"); }, "7"}};

}  // namespace

TEST_P(ReplacerTest, CancelInTheQuestionChangesNothing) {
  startWithAChange();
  messages_.answers = {MessageAnswer::Cancel};
  GetParam().run(*this);

  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Save Changes"});
  EXPECT_TRUE(dialogs_.asked.empty());
  EXPECT_TRUE(timer_.receivedBytes().empty());
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
  EXPECT_EQ(readFile(path("a.vtl")), original_);
  messages_.shown.clear();
  pressOk();
  EXPECT_TRUE(askedToSave());
}

TEST_P(ReplacerTest, NoDropsTheChangeAndGoesOn) {
  startWithAChange();
  messages_.answers = {MessageAnswer::No};
  GetParam().run(*this);

  ASSERT_FALSE(messages_.texts().empty());
  EXPECT_EQ(messages_.texts().front(), "Save Changes");
  EXPECT_EQ(spin("Tow error timeout, S")->text(), GetParam().replaced);
  EXPECT_EQ(readFile(path("a.vtl")), original_);
}

TEST_P(ReplacerTest, YesSavesFirstAndGoesOn) {
  startWithAChange();
  messages_.answers = {MessageAnswer::Yes};
  GetParam().run(*this);

  ASSERT_GE(messages_.texts().size(), 2u);
  EXPECT_EQ(messages_.texts()[0], "Save Changes");
  EXPECT_EQ(messages_.texts()[1], "File Saved");
  EXPECT_EQ(readFile(path("a.vtl"))[ImageOffset::towErrorTimeout], 99);
  EXPECT_EQ(spin("Tow error timeout, S")->text(), GetParam().replaced);
}

INSTANTIATE_TEST_SUITE_P(FileCommands, ReplacerTest, ::testing::ValuesIn(Replacers),
                         [](const ::testing::TestParamInfo<Replacer>& info) {
                           return info.param.name;
                         });

// ---------------------------------------------------------------------------
// The same questions in the real message boxes, answered by a user's click

namespace {

struct RealAction {
  const char* name;
  std::function<void(FileCommandsTest&)> run;
};

void PrintTo(const RealAction& c, std::ostream* os) {
  *os << c.name;
}

class RealQuestionTest : public ChangedFileTest,
                         public ::testing::WithParamInterface<RealAction> {};

std::vector<RealAction> realActions() {
  std::vector<RealAction> actions;
  for (const Closer& closer : Closers) {
    actions.push_back({closer.name, closer.close});
  }
  actions.push_back({"Open", [](FileCommandsTest& t) { t.choose("Open..."); }});
  actions.push_back({"ReadOut", [](FileCommandsTest& t) { t.choose("Read out!"); }});
  return actions;
}

}  // namespace

TEST_P(RealQuestionTest, CancelGoesBackWithNothingChanged) {
  startWithAChange();
  MessageBoxAnswerer user({QMessageBox::Cancel});
  GetParam().run(*this);

  ASSERT_EQ(user.texts(), std::vector<QString>{"Save Changes"});
  EXPECT_EQ(user.seen[0].icon, QMessageBox::Question);
  EXPECT_EQ(user.seen[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(dialogs_.asked.empty());
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
  EXPECT_EQ(readFile(path("a.vtl")), original_);
}

INSTANTIATE_TEST_SUITE_P(FileCommands, RealQuestionTest, ::testing::ValuesIn(realActions()),
                         [](const ::testing::TestParamInfo<RealAction>& info) {
                           return info.param.name;
                         });

TEST_F(ChangedFileTest, RealBoxYesSavesAndNoCloses) {
  startWithAChange();
  MessageBoxAnswerer user({QMessageBox::Yes, QMessageBox::Ok});
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(user.texts(), (std::vector<QString>{"Save Changes", "File Saved"}));
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(readFile(path("a.vtl"))[ImageOffset::towErrorTimeout], 99);

  start(path("a.vtl"));
  typeInto(spin("Tow error timeout, S"), "55");
  user.seen.clear();
  user.answers = {QMessageBox::No};
  window_->close();
  EXPECT_EQ(user.texts(), std::vector<QString>{"Save Changes"});
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(readFile(path("a.vtl"))[ImageOffset::towErrorTimeout], 99);
}

TEST_F(FileCommandsTest, RealBoxAsksBeforeReplacingAFile) {
  const QString existing = path("long.vtl");
  const Bytes original = pattern(500);
  writeFile(existing, original);
  MainWindow& window = start();
  MessageBoxAnswerer user({QMessageBox::No, QMessageBox::Yes, QMessageBox::Ok});
  dialogs_.answers = {existing, existing};
  choose("Save as...");

  const QString question = "long.vtl already exists.\nDo you want to replace it?";
  ASSERT_EQ(user.texts(), (std::vector<QString>{question, question, "File Saved"}));
  EXPECT_EQ(user.seen[0].icon, QMessageBox::Warning);
  EXPECT_EQ(user.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(dialogs_.asked.size(), 2u);
  EXPECT_EQ(readFile(existing), bytesOf(window.image()));
}

TEST_F(FileCommandsTest, RealBoxReportsALastFileThatCannotBeRead) {
  const QString last = path("last.vtl");
  ASSERT_TRUE(QFile::link("/proc/self/mem", last));
  MessageBoxAnswerer user({QMessageBox::Ok});
  start(last);

  ASSERT_EQ(user.texts(), std::vector<QString>{"Cannot read the file " + last});
  EXPECT_EQ(user.seen[0].icon, QMessageBox::Critical);
  EXPECT_EQ(user.seen[0].detail, "Input/output error");
  EXPECT_TRUE(control<QLineEdit>("File name")->text().isEmpty());
}
