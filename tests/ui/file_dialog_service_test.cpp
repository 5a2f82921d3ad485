// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/file_dialog_service.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vantrel;

namespace {

// Checks the program's file choosers on real QFileDialog objects. The service call does not return
// while its chooser is open, so each helper first queues a zero timer whose lambda runs once the
// chooser is up, finds it among the visible top-level widgets, works on it and closes it. What the
// lambda learns comes back through variables captured by reference, such as one of these records.
struct Seen {
  QStringList nameFilters;
  QString defaultSuffix;
  QFileDialog::FileMode fileMode = QFileDialog::ExistingFile;
  QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
  // Starts as true, the opposite of what the test expects, so a chooser that was never looked at
  // fails the check.
  bool confirmsOverwrite = true;
};

// Runs a real chooser, looks at it once it is up, and accepts `typed` in it.
QString chooseIn(FileDialogKind kind, const QString& typed, Seen& seen) {
  QTimer::singleShot(0, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(widget);
      if (dialog && dialog->isVisible()) {
        seen = {dialog->nameFilters(), dialog->defaultSuffix(), dialog->fileMode(),
                dialog->acceptMode(), !dialog->testOption(QFileDialog::DontConfirmOverwrite)};
        dialog->selectFile(typed);
        // `accept` is virtual, so the call through the base still runs the file dialog's own
        // version, which adds the default suffix.
        static_cast<QDialog*>(dialog)->accept();  // the file dialog keeps its own protected
      }
    }
  });
  return kind == FileDialogKind::Open ? FileDialogService::getOpenFileName(nullptr)
                                      : FileDialogService::getSaveFileName(nullptr);
}

// The names a real chooser lists in `dir` once its second filter, all
// files, is chosen.
QStringList listedUnderAllFiles(const QString& dir) {
  QStringList listed;
  QTimer::singleShot(0, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(widget);
      if (dialog == nullptr || !dialog->isVisible()) {
        continue;
      }
      dialog->setDirectory(dir);
      dialog->selectNameFilter(dialog->nameFilters().value(1));
      auto* model = dialog->findChild<QFileSystemModel*>();
      const bool listedInTime = QTest::qWaitFor(
          [&] {
            // The model fills in the background, so each try starts afresh and no name is listed
            // twice. The folder must hold shown.vtl, or the wait runs its full 5000 ms and fails.
            listed.clear();
            const QModelIndex root = model->index(dir);
            for (int row = 0; row < model->rowCount(root); ++row) {
              listed << model->index(row, 0, root).data().toString();
            }
            return listed.contains("shown.vtl");
          },
          5000);
      EXPECT_TRUE(listedInTime);
      // Closes the chooser even after a failed wait; otherwise the call below would not return.
      dialog->reject();
    }
  });
  FileDialogService::getOpenFileName(nullptr);
  return listed;
}

}  // namespace

TEST(FileDialogServiceTest, TheChoosersOfferTheProgramsFilesAndTakeANameThatDoesNotExist) {
  QTemporaryDir dir;
  const QStringList filters{"Vantrel Files(*.vtl)", "All files (*)"};

  Seen open;
  EXPECT_EQ(chooseIn(FileDialogKind::Open, dir.filePath("missing.vtl"), open),
            dir.filePath("missing.vtl"));
  EXPECT_EQ(open.nameFilters, filters);
  EXPECT_EQ(open.defaultSuffix, "vtl");
  EXPECT_EQ(open.fileMode, QFileDialog::AnyFile);
  EXPECT_EQ(open.acceptMode, QFileDialog::AcceptOpen);

  Seen save;
  EXPECT_EQ(chooseIn(FileDialogKind::Save, dir.filePath("plain"), save), dir.filePath("plain.vtl"));
  EXPECT_EQ(save.nameFilters, filters);
  EXPECT_EQ(save.acceptMode, QFileDialog::AcceptSave);
  // Save as... asks about replacing a file itself, so a chooser that asked too would put the
  // question twice.
  EXPECT_FALSE(save.confirmsOverwrite);
}

// A filter written as `*.*` would list shown.vtl but leave out nodot.
TEST(FileDialogServiceTest, AllFilesListsAFileWithoutADotInItsName) {
  QTemporaryDir dir;
  for (const char* name : {"shown.vtl", "nodot"}) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QStringList listed = listedUnderAllFiles(dir.path());
  EXPECT_TRUE(listed.contains("shown.vtl")) << listed.join(", ").toStdString();
  EXPECT_TRUE(listed.contains("nodot")) << listed.join(", ").toStdString();
}
