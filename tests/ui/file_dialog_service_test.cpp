#include "ui/file_dialog_service.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

using namespace vantrel;

namespace {

struct Seen {
  QStringList nameFilters;
  QString defaultSuffix;
  QFileDialog::FileMode fileMode = QFileDialog::ExistingFile;
  QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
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
        static_cast<QDialog*>(dialog)->accept();  // the file dialog keeps its own protected
      }
    }
  });
  return kind == FileDialogKind::Open ? FileDialogService::getOpenFileName(nullptr)
                                      : FileDialogService::getSaveFileName(nullptr);
}

}  // namespace

TEST(FileDialogServiceTest, TheChoosersOfferTheProgramsFilesAndTakeANameThatDoesNotExist) {
  QTemporaryDir dir;
  const QStringList filters{"Vantrel Files(*.vtl)", "All files (*.*)"};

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
  EXPECT_FALSE(save.confirmsOverwrite);
}
