// SPDX-License-Identifier: GPL-3.0-or-later
// The backups Program! keeps, as files: where the tool finds them, and that
// the window never saves over one.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTreeView>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line_tool.h"
#include "file_dialog_recorder.h"
#include "message_box_answerer.h"
#include "popup_menu_picker.h"
#include "program_with_backup_fixture.h"
#include "sim/simulated_timer.h"
#include "tests/test_files.h"
#include "tests/test_images.h"
#include "widget_finder.h"

using namespace vantrel;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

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
