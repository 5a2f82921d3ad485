// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows a file's path is held, shown and stored as Windows writes it,
// and a chooser with no folder to go by starts in Documents, not in the
// installed program's own folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include "tests/ui/file_commands_fixture.h"

namespace {

class NativePathsTest : public FileCommandsTest {};

}  // namespace

TEST_F(NativePathsTest, AFileGivenWithSlashesIsHeldAndStoredWithBackslashes) {
  start();
  const QString file = QDir::fromNativeSeparators(path("wing.vtl"));
  writeFile(file, pattern(vantrel::TimerImage::Size));
  commands_->files().openFile(file);
  const QString native = QDir::toNativeSeparators(file);
  ASSERT_NE(native, file);
  EXPECT_EQ(commands_->model().heldFile().toStdString(), native.toStdString());
  pressOk();
  EXPECT_EQ(stored_.fileName(), native.toStdString());
}

TEST_F(NativePathsTest, TheFirstChoosersStartInDocuments) {
  start();
  choose("Open...");
  choose("Save as...");
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  ASSERT_FALSE(documents.isEmpty());
  ASSERT_EQ(dialogs_.folders.size(), 2U);
  EXPECT_EQ(dialogs_.folders[0].toStdString(), documents.toStdString());
  EXPECT_EQ(dialogs_.folders[1].toStdString(), documents.toStdString());
}
