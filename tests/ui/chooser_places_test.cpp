// SPDX-License-Identifier: GPL-3.0-or-later
// Where the real file choosers open, and the name they offer, as the user
// meets them through the File menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include "file_dialog_recorder.h"
#include "main_window_fixture.h"
#include "popup_menu_picker.h"
#include "tests/test_files.h"
#include "tests/test_images.h"

using namespace vantrel;

namespace {

struct ChooserSeen {
  QString folder;
  QString name;
};

class ChooserPlacesTest : public MainWindowFixture {
 protected:
  QString glider(const QString& folder) {
    EXPECT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/glider.vtl";
    WriteBytes(file.toStdString(), BytesOf(ShowableImage()));
    return file;
  }

  // Picks `item` from the File menu; the real chooser that comes is looked
  // at and cancelled, as often as it comes.
  std::vector<ChooserSeen> choosersOf(const QString& item) {
    std::vector<ChooserSeen> seen;
    EventLoopWatcher chooser([&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog != nullptr && dialog->isVisible()) {
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        seen.push_back({dialog->directory().canonicalPath(), name ? name->text() : "?"});
        dialog->reject();
      }
      return false;
    });
    pickFromPopupMenu(window_.get(), "File", item);
    return seen;
  }

  static QString canonical(const QString& folder) { return QFileInfo(folder).canonicalFilePath(); }

  QTemporaryDir dir_;
};

}  // namespace

// Not the working folder, nor wherever the last chooser was.
TEST_F(ChooserPlacesTest, ExportSheetOpensBesideTheFileNamedAfterIt) {
  start();
  const QString folder = dir_.filePath("flights");
  commands_->files().openFile(glider(folder));
  const std::vector<ChooserSeen> seen = choosersOf("Export sheet...");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].folder, canonical(folder));
  EXPECT_EQ(seen[0].name, "glider.pdf");
}

// The file's folder went away while it was open: the save fails and says
// so, and the chooser then, as that of Save as..., opens in the folder
// above with no name, not with the gone folder's name for the file's.
TEST_F(ChooserPlacesTest, AfterTheFoldersGoneTheChoosersOpenAboveItWithNoName) {
  start();
  const QString folder = dir_.filePath("flights");
  {
    FileDialogRecorder dialogs;
    dialogs.answers = {glider(folder)};
    pickFromPopupMenu(window_.get(), "File", "Open...");
  }
  const QString held = QDir::toNativeSeparators(folder + "/glider.vtl");
  ASSERT_EQ(commands_->model().heldFile(), held);
  ASSERT_TRUE(QDir(folder).removeRecursively());

  const std::vector<ChooserSeen> save = choosersOf("Save");
  ASSERT_EQ(messages_.texts(), std::vector<QString>{"Cannot write the file " + held});
  const std::vector<ChooserSeen> saveAs = choosersOf("Save as...");
  for (const std::vector<ChooserSeen>& seen : {save, saveAs}) {
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].folder, canonical(dir_.path()));
    EXPECT_EQ(seen[0].name, "");
  }
  EXPECT_FALSE(QFileInfo::exists(folder));
}
