// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/file_commands.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <ostream>
#include <vector>

#include "config/stored_settings.h"
#include "file_commands_fixture.h"
#include "file_dialog_recorder.h"
#include "main_window_fixture.h"
#include "message_box_answerer.h"
#include "message_recorder.h"
#include "tests/file_size_limit.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/main_window.h"

using namespace vantrel;

namespace {

// Drives Save, Save as..., Open... and OK in the main window and checks what then stands in the
// files, the image, the controls and the boxes shown. Answers for choosers and boxes are queued in
// `dialogs_` and `messages_` before the command runs, because it takes them while it runs; a
// chooser with no answer left counts as cancelled. `start()` loads the stored file, so that file
// has to be written first. The parameterised suites run one scenario over several commands or
// failures, and two tests use real message boxes.
class FailedWriteTest : public FileCommandsTest,
                        public ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_F(FileCommandsTest, SaveWithoutAFileNameAsksForOneAndReportsTheSave) {
  start();
  typeInto(spin("Tow error timeout, S"), "99");
  const QString target = path("new.vtl");
  dialogs_.answers = {target};
  choose("Save");

  EXPECT_EQ(dialogs_.asked, AskedToSave);
  ASSERT_EQ(messages_.texts(), (std::vector<QString>{"File Created: " + target, "File Saved"}));
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Warning);
  EXPECT_EQ(messages_.shown[1].icon, MessageIcon::Information);
  const Bytes file = readFile(target);
  EXPECT_EQ(file, bytesOf(imageOf(*commands_)));
  EXPECT_EQ(file[ImageOffset::towErrorTimeout], 99);
  EXPECT_EQ(control<QLineEdit>("File name")->text(), target);
}

// The file chosen to be replaced ends up holding the image alone, and is
// replaced only once the user said so; No brings the chooser back.
TEST_F(FileCommandsTest, SaveAsAsksBeforeReplacingAnExistingFile) {
  const QString existing = path("long.vtl");
  const Bytes original = pattern(500);
  writeFile(existing, original);
  start();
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
  EXPECT_EQ(readFile(existing), bytesOf(imageOf(*commands_)));
  EXPECT_EQ(control<QLineEdit>("File name")->text(), existing);
  EXPECT_EQ(files(), QStringList{"long.vtl"});
}

// The chooser has one answer only. After No it opens again, finds the queue empty and returns an
// empty name, which counts as cancelling, so the file keeps its 500 bytes and the window takes no
// name.
TEST_F(FileCommandsTest, NoToReplacingThenCancelLeavesTheFileAsItWas) {
  const QString existing = path("long.vtl");
  const Bytes original = pattern(500);
  writeFile(existing, original);
  start();
  typeInto(spin("Tow error timeout, S"), "99");
  dialogs_.answers = {existing};
  messages_.answers = {MessageAnswer::No};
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
  start(current);
  typeInto(spin("Tow error timeout, S"), "99");
  choose("Save");

  EXPECT_TRUE(dialogs_.asked.empty());
  ASSERT_EQ(messages_.texts(), std::vector<QString>{"File Saved"});
  const Bytes file = readFile(current);
  ASSERT_EQ(file.size(), 500u);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + TimerImage::Size), bytesOf(imageOf(*commands_)));
  EXPECT_EQ(file[ImageOffset::towErrorTimeout], 99);
  EXPECT_EQ(Bytes(file.begin() + TimerImage::Size, file.end()),
            Bytes(original.begin() + TimerImage::Size, original.end()));
}

TEST_F(FileCommandsTest, AChosenFileThatCannotBeCreatedBringsTheChooserBack) {
  start();
  const QString target = path("x.vtl");
  dialogs_.answers = {path("no-such-folder/x.vtl"), target};
  choose("Save as...");

  EXPECT_EQ(dialogs_.asked.size(), 2u);
  // The chooser comes back only once the box has said why.
  EXPECT_EQ(messages_.texts(),
            (std::vector<QString>{"Cannot write the file " + path("no-such-folder/x.vtl"),
                                  "File Created: " + target}));
  EXPECT_EQ(readFile(target), bytesOf(imageOf(*commands_)));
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
  EXPECT_EQ(readFile(typed), bytesOf(imageOf(*commands_)));
  EXPECT_EQ(readFile(typed)[ImageOffset::towErrorTimeout], 99);

  messages_.shown.clear();
  pressOk();
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_TRUE(messages_.shown.empty());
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

  start();
  EXPECT_EQ(control<QLineEdit>("File name")->text(), target);
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
  EXPECT_EQ(bytesOf(imageOf(*commands_)), readFile(target));
}

TEST_F(FileCommandsTest, OpeningAShortFileChangesItsBytesOnlyAndShowsTheWholeImage) {
  MainWindow& window = start();
  const Bytes before = bytesOf(imageOf(*commands_));
  typeInto(spin("Tow error timeout, S"), "99");
  SpinEdit* towWing = pageEdit(window, "Tow position, Wing");
  typeInto(towWing, "77");
  const Bytes shortFile{1, 0, 1, 5, 6, 3, 0, 0, 40, 50};
  const QString source = path("short.vtl");
  writeFile(source, shortFile);
  dialogs_.answers = {source};
  messages_.answers = {MessageAnswer::No};
  choose("Open...");

  EXPECT_EQ(dialogs_.asked, std::vector<FileDialogKind>{FileDialogKind::Open});
  EXPECT_EQ(messages_.texts(),
            (std::vector<QString>{
                "Save Changes", "short.vtl holds 10 bytes; a configuration holds 384",
                "Brought into range: Alarm Voltage, mV 0 \u2192 " + QLocale().toString(3000)}));
  const Bytes after = bytesOf(imageOf(*commands_));
  EXPECT_EQ(Bytes(after.begin(), after.begin() + 10), shortFile);
  EXPECT_EQ(Bytes(after.begin() + 10, after.end()), Bytes(before.begin() + 10, before.end()));
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "5");
  EXPECT_EQ(
      towWing->text(),
      QString::number(
          imageOf(*commands_).dataSet(1).servoValue(DataSetOffset::towPosition, Servo::Wing)));
  EXPECT_TRUE(control<QCheckBox>("Sound")->isChecked());
  EXPECT_TRUE(control<QCheckBox>("RDT")->isChecked());
  EXPECT_EQ(control<QComboBox>("go to:")->currentText(), "Step 4");
  EXPECT_EQ(pageEdit(window, "Delayed position, Stabilizer")->text(), "40");
  EXPECT_EQ(control<QLineEdit>("File name")->text(), source);
  // The window now holds bytes that no file holds.
  pressOkAnswering(MessageAnswer::Cancel);
  EXPECT_TRUE(askedToSave());
}

TEST_F(FileCommandsTest, CancelInTheOpenChooserChangesNothing) {
  start();
  Bytes before = bytesOf(imageOf(*commands_));
  typeInto(spin("Tow error timeout, S"), "99");
  before[ImageOffset::towErrorTimeout] = 99;  // the edit is the window's, kept before any open
  messages_.answers = {MessageAnswer::No};
  choose("Open...");

  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Save Changes"});
  EXPECT_EQ(bytesOf(imageOf(*commands_)), before);
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
}

namespace {

struct CancelCase {
  const char* name;
  const char* command;
  const char* currentFile;  // empty: no file name
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it, failure messages would show the raw bytes of the case.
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
  // A name in a missing folder is reported at start and not kept; what
  // counts here is what the command shows.
  messages_.shown.clear();
  const QString shownName = control<QLineEdit>("File name")->text();
  typeInto(spin("Tow error timeout, S"), "99");
  // Where a file is there already: not replaced.
  messages_.answers = {MessageAnswer::No};
  // No chooser answer is planned, so the one chooser that opens is cancelled.
  choose(c.command);

  EXPECT_EQ(dialogs_.asked, AskedToSave);
  // The only boxes: the question before replacing a file, and why a name
  // could not be written before the chooser came.
  for (const QString& text : messages_.texts()) {
    EXPECT_TRUE(text.endsWith("Do you want to replace it?") ||
                text.startsWith("Cannot write the file "))
        << text.toStdString();
  }
  EXPECT_EQ(files(), QStringList{"old.vtl"});
  EXPECT_EQ(readFile(path("old.vtl")), original);
  EXPECT_EQ(control<QLineEdit>("File name")->text(), shownName);
  // The changes are still not in any file.
  pressOkAnswering(MessageAnswer::Cancel);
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
  // A function, because the cases are built before any test has its temporary folder; the path can
  // only be made once the test runs.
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
  start(current);
  Bytes before = bytesOf(imageOf(*commands_));
  typeInto(spin("Tow error timeout, S"), "99");
  before[ImageOffset::towErrorTimeout] = 99;  // the edit is the window's, kept before any open
  const QString target = c.target(dir_);
  dialogs_.answers = {target};
  messages_.answers = {MessageAnswer::No};
  choose("Open...");

  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].text, "Save Changes");
  EXPECT_EQ(messages_.shown[1].text, QString("Cannot %1 the file %2").arg(c.verb, target));
  EXPECT_EQ(messages_.shown[1].icon, MessageIcon::Error);
  EXPECT_EQ(messages_.shown[1].detail, c.reason);
  EXPECT_EQ(bytesOf(imageOf(*commands_)), before);
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
  EXPECT_EQ(control<QLineEdit>("File name")->text(), current);

  choose("Save");
  EXPECT_EQ(dialogs_.asked, std::vector<FileDialogKind>{FileDialogKind::Open});
  EXPECT_EQ(readFile(current)[ImageOffset::towErrorTimeout], 99);
  EXPECT_EQ(messages_.texts().back(), "File Saved");
}

// The reasons are the system's own texts for ENOENT, EISDIR and EIO, so these cases rest on Linux
// and on messages in English. Reading /proc/self/mem from its start reaches address 0, where
// nothing is mapped.
INSTANTIATE_TEST_SUITE_P(
    FileCommands, OpenFailureTest,
    ::testing::Values(OpenFailure{"MissingFile",
                                  [](const QTemporaryDir& dir) { return dir.filePath("no.vtl"); },
                                  "open", "No such file or directory"},
                      OpenFailure{"Folder", [](const QTemporaryDir& dir) { return dir.path(); },
                                  "open", "Is a directory"},
                      // Opens for reading, but reading its first bytes fails.
                      OpenFailure{"UnreadableFile",
                                  [](const QTemporaryDir&) { return "/proc/self/mem"; }, "read",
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
  // Yes to replacing it (Save as... asks), and Yes to saving although the
  // full disk has no room for its earlier version either.
  messages_.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
  dialogs_.answers = {current};
  {
    // Held for the command alone: 100 bytes are fewer than the 384 of the image, so the write
    // breaks off part-way. The block ends before the checks and the later OK.
    const FileSizeLimit diskFullAfter(100);
    choose(GetParam());
  }

  const std::vector<QString> texts = messages_.texts();
  // Counted from the end, since Save as... shows its question about replacing first and a plain
  // Save does not. The assertion keeps `size() - 2` from wrapping round below zero.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[texts.size() - 2],
            "What long.vtl holds now cannot be kept as an earlier version.");
  EXPECT_EQ(texts.back(), "Cannot write the file " + current);
  EXPECT_EQ(messages_.shown.back().icon, MessageIcon::Error);
  EXPECT_EQ(messages_.shown.back().detail, "File too large");
  EXPECT_EQ(readFile(current), original);
  EXPECT_EQ(files(), QStringList{"long.vtl"});
  EXPECT_EQ(control<QLineEdit>("File name")->text(), current);
  pressOkAnswering(MessageAnswer::Cancel);
  EXPECT_TRUE(askedToSave());
}

INSTANTIATE_TEST_SUITE_P(FileCommands, FailedWriteTest, ::testing::Values("Save", "Save as..."),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // googletest allows only letters, digits and underscores in these
                           // names, so the space and dots of `Save as...` have to go.
                           return std::string(info.param).starts_with("Save as") ? "SaveAs"
                                                                                 : "Save";
                         });

TEST_F(FileCommandsTest, RealBoxAsksBeforeReplacingAFile) {
  const QString existing = path("long.vtl");
  const Bytes original = pattern(500);
  writeFile(existing, original);
  start();
  MessageBoxAnswerer user({QMessageBox::No, QMessageBox::Yes, QMessageBox::Ok});
  dialogs_.answers = {existing, existing};
  choose("Save as...");

  const QString question = "long.vtl already exists.\nDo you want to replace it?";
  ASSERT_EQ(user.texts(), (std::vector<QString>{question, question, "File Saved"}));
  EXPECT_EQ(user.seen[0].icon, QMessageBox::Warning);
  EXPECT_EQ(user.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(dialogs_.asked.size(), 2u);
  EXPECT_EQ(readFile(existing), bytesOf(imageOf(*commands_)));
}

TEST_F(FileCommandsTest, RealBoxReportsALastFileThatCannotBeRead) {
  const QString last = path("last.vtl");
  // The link gives the file a name in the test's folder, while a read through it fails as on
  // /proc/self/mem itself.
  ASSERT_TRUE(QFile::link("/proc/self/mem", last));
  // In place before `start`, since the box comes up while the window is starting and would
  // otherwise wait for a user.
  MessageBoxAnswerer user({QMessageBox::Ok});
  start(last);

  ASSERT_EQ(user.texts(), std::vector<QString>{"Cannot read the file " + last});
  EXPECT_EQ(user.seen[0].icon, QMessageBox::Critical);
  EXPECT_EQ(user.seen[0].detail, "Input/output error");
  EXPECT_TRUE(control<QLineEdit>("File name")->text().isEmpty());
}
