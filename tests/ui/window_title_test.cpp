// SPDX-License-Identifier: GPL-3.0-or-later
// The title names the file the window holds and marks changes it does not
// hold yet; the question before dropping them names the file and the fields.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <fstream>

#include "file_commands_fixture.h"
#include "ui/services/file_dialog_service.h"

using namespace vantrel;

namespace {

// Values every control shows as they are, so that opening it changes nothing.
void writeImageFile(const QString& path) {
  writeFile(path, pattern(TimerImage::Size));
}

}  // namespace

class WindowTitleTest : public FileCommandsTest {
 protected:
  // What the desktop shows: the modified mark in place of "[*]".
  QString shownTitle() const { return window_->windowHandle()->title(); }
  // The window's own values saved as wing.vtl, which it then holds.
  void startWithSavedFile() {
    start();
    dialogs_.answers = {path("wing.vtl")};
    choose("Save as...");
    messages_.shown.clear();
    dialogs_.asked.clear();
  }
  void editDelayedStabilizer(const char* text) {
    typeInto(spin("Delayed position, Stabilizer"), text);
  }
};

TEST_F(WindowTitleTest, NamesNoFileUntilOneIsOpenedAndMarksChangesUntilSaved) {
  start();
  EXPECT_EQ(shownTitle(), "VantrelProg");
  writeImageFile(path("wing.vtl"));
  dialogs_.answers = {path("wing.vtl")};
  choose("Open...");
  EXPECT_EQ(shownTitle(), "wing.vtl \u2014 VantrelProg");
  EXPECT_FALSE(window_->isWindowModified());

  editDelayedStabilizer("77");
  EXPECT_TRUE(window_->isWindowModified());
  EXPECT_EQ(shownTitle(), "wing.vtl* \u2014 VantrelProg");

  choose("Save");
  EXPECT_FALSE(window_->isWindowModified());
  EXPECT_EQ(shownTitle(), "wing.vtl \u2014 VantrelProg");
}

// With no file the mark stands after the program's name, and the file a
// save puts the changes into takes its place.
TEST_F(WindowTitleTest, WithNoFileTheTitleMarksChangesUntilTheyAreSaved) {
  start();
  EXPECT_FALSE(window_->isWindowModified());
  EXPECT_EQ(shownTitle(), "VantrelProg");

  editDelayedStabilizer("77");
  EXPECT_TRUE(window_->isWindowModified());
  EXPECT_EQ(shownTitle(), "VantrelProg*");

  dialogs_.answers = {path("wing.vtl")};
  choose("Save");
  EXPECT_EQ(dialogs_.asked, AskedToSave);
  EXPECT_FALSE(window_->isWindowModified());
  EXPECT_EQ(shownTitle(), "wing.vtl \u2014 VantrelProg");
}

TEST_F(WindowTitleTest, SaveAsNamesTheNewFileAndAFileNamedAtStartIsNamedAtOnce) {
  writeImageFile(path("tail.vtl"));
  start(path("tail.vtl"));
  EXPECT_EQ(shownTitle(), "tail.vtl \u2014 VantrelProg");
  dialogs_.answers = {path("glider.vtl")};
  choose("Save as...");
  EXPECT_EQ(shownTitle(), "glider.vtl \u2014 VantrelProg");
}

TEST_F(WindowTitleTest, TheQuestionNamesTheFileAndListsTheChangedFields) {
  startWithSavedFile();
  editDelayedStabilizer("77");
  typeInto(spin("Tow position, Wing"), "5");
  typeInto(spin("Tow delay, mS, Wing"), "100");
  messages_.answers = {MessageAnswer::Cancel};
  choose("Open...");
  ASSERT_TRUE(askedToSave()) << messages_.shown.size();
  EXPECT_EQ(messages_.shown[0].detail.toStdString(), "The changes to wing.vtl are not saved.");
  // Worded as every list of differences words them, the file's value first.
  EXPECT_EQ(messages_.shown[0].details.toStdString(),
            "Data Set 1, Delayed position, Stabilizer: 0 \u2192 77\n"
            "Data Set 1, Tow delay, Wing: 0 ms \u2192 100 ms\n"
            "Data Set 1, Tow position, Wing: 0 \u2192 5");
  EXPECT_TRUE(dialogs_.asked.empty());
}

TEST_F(WindowTitleTest, TheRealQuestionShowsTheFileAndTheDetails) {
  startWithSavedFile();
  editDelayedStabilizer("77");
  MessageBoxService::setHandler({});
  QString text;
  QString informative;
  QString details;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr && box->isVisible()) {
      text = box->text();
      informative = box->informativeText();
      details = box->detailedText();
      box->button(QMessageBox::Cancel)->click();
    }
  });
  poll.start(10);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(text, "Save Changes");
  EXPECT_EQ(informative, "The changes to wing.vtl are not saved.");
  EXPECT_EQ(details.toStdString(), "Data Set 1, Delayed position, Stabilizer: 0 \u2192 77");
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(WindowTitleTest, WithNoFileTheQuestionSaysSo) {
  start();
  editDelayedStabilizer("3");
  messages_.answers = {MessageAnswer::Cancel};
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ASSERT_TRUE(askedToSave());
  EXPECT_EQ(messages_.shown[0].detail, "The changes are in no file yet.");
}

TEST_F(WindowTitleTest, ChoosersOpenInTheHeldFilesFolderElseTheLastOneUsed) {
  start();
  const QString elsewhere = path("elsewhere");
  const QString sub = path("sub");
  ASSERT_TRUE(QDir().mkpath(elsewhere) && QDir().mkpath(sub));
  dialogs_.answers = {elsewhere + "/nothing.vtl"};
  choose("Open...");  // no such file: the window holds none
  choose("Save as...");
  EXPECT_EQ(FileDialogService::lastFolder(), QFileInfo(elsewhere).absoluteFilePath());

  writeImageFile(sub + "/fin.vtl");
  dialogs_.answers = {sub + "/fin.vtl"};
  choose("Open...");
  choose("Save as...");
  EXPECT_EQ(FileDialogService::lastFolder(), QFileInfo(sub).absoluteFilePath());
}
