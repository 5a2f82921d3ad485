// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "config/file_history.h"
#include "config/memory_settings_store.h"
#include "config/stored_settings.h"
#include "file_commands_fixture.h"
#include "file_dialog_recorder.h"
#include "main_window_fixture.h"
#include "message_box_answerer.h"
#include "tests/test_files.h"
#include "ui/commands/command_set.h"
#include "ui/commands/file_path.h"
#include "ui/windows/main_window.h"
#include "widget_finder.h"

using namespace vantrel;

namespace {

constexpr const char* Timeout = "Tow error timeout, S";
const QString ChangedElsewhere = "a.vtl was changed by another program since it was opened.";

Bytes withTimeout(Bytes bytes, std::uint8_t timeout) {
  bytes[ImageOffset::towErrorTimeout] = timeout;
  return bytes;
}

// Windows of their own on a.vtl, with the real message boxes, each closed
// by the test once it is up.
class FileChangedElsewhereTest : public ::testing::Test {
 protected:
  struct Window {
    MemorySettingsStore store;
    std::unique_ptr<CommandSet> commands;
    std::unique_ptr<MainWindow> window;
  };

  void SetUp() override { writeFile(path("a.vtl"), original_); }

  MainWindow& open() {
    windows_.push_back(std::make_unique<Window>());
    Window& opened = *windows_.back();
    StoredSettings(opened.store).setFileName(path("a.vtl").toStdString());
    opened.commands = std::make_unique<CommandSet>(opened.store);
    opened.window = std::make_unique<MainWindow>(*opened.commands);
    opened.window->show();
    activate(*opened.window);
    return *opened.window;
  }
  static void activate(QWidget& window) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  static void change(MainWindow& window, const QString& value) {
    activate(window);
    typeInto(findByName<SpinEdit>(&window, Timeout), value);
  }
  // The commands the window shows.
  CommandSet& commandsOf(const MainWindow& window) {
    const auto at = std::find_if(windows_.begin(), windows_.end(), [&](const auto& opened) {
      return opened->window.get() == &window;
    });
    return *(*at)->commands;
  }
  // As the menu's Save does it.
  bool save(MainWindow& window) {
    CommandSet& commands = commandsOf(window);
    return commands.run([&] { return commands.files().save(); });
  }
  // Runs what the activation left for the event loop: the look at the file
  // waits for one pass of it.
  static void settle() {
    for (int pass = 0; pass < 3; ++pass) {
      QCoreApplication::processEvents();
    }
  }
  // Waits, bounded, until `count` boxes were answered.
  bool boxesSeen(std::size_t count) {
    return QTest::qWaitFor([&] { return boxes_.seen.size() >= count; }, 5000);
  }
  QString path(const QString& name) const { return dir_.filePath(name); }
  Bytes newestVersion() const {
    const std::vector<std::filesystem::path> versions =
        FileHistory(FileHistory::DefaultLocation().folder).versionsOf(toFilePath(path("a.vtl")));
    return versions.empty() ? Bytes{} : ReadBytes(versions.front());
  }

  QTemporaryDir dir_;
  const Bytes original_ = pattern(TimerImage::Size);
  MessageBoxAnswerer boxes_;
  FileDialogRecorder dialogs_;
  std::vector<std::unique_ptr<Window>> windows_;
};

}  // namespace

// The first window's save is not lost to the second: the second asks, with
// its three answers; Cancel writes nothing and keeps the change, Overwrite
// writes, and what the first saved becomes a version.
TEST_F(FileChangedElsewhereTest, TheSecondWindowOnAFileAsksBeforeItSaves) {
  MainWindow& first = open();
  MainWindow& second = open();
  change(second, "55");
  change(first, "99");
  ASSERT_TRUE(save(first));
  const Bytes firstSaved = withTimeout(original_, 99);
  ASSERT_EQ(readFile(path("a.vtl")), firstSaved);

  activate(second);
  boxes_.seen.clear();
  boxes_.answers = {QMessageBox::Cancel};
  EXPECT_FALSE(save(second));
  ASSERT_EQ(boxes_.texts(), std::vector<QString>{ChangedElsewhere});
  QStringList offered = boxes_.seen[0].buttonTexts;
  offered.sort();  // in the order the platform's style lays them out
  EXPECT_EQ(offered, (QStringList{"Cancel", "Overwrite", "Save as..."}));
  EXPECT_EQ(boxes_.seen[0].icon, QMessageBox::Warning);
  EXPECT_EQ(readFile(path("a.vtl")), firstSaved);
  EXPECT_TRUE(second.isWindowModified());

  boxes_.seen.clear();
  boxes_.answers = {"Overwrite", QMessageBox::Ok};
  EXPECT_TRUE(save(second));
  EXPECT_EQ(boxes_.texts(), (std::vector<QString>{ChangedElsewhere, "File Saved"}));
  EXPECT_EQ(readFile(path("a.vtl")), withTimeout(original_, 55));
  EXPECT_EQ(newestVersion(), firstSaved);
  EXPECT_FALSE(second.isWindowModified());
}

// Another program wrote the file: the question's default answer is Cancel,
// which writes nothing, and Save as... puts the window's values into a file
// of their own.
TEST_F(FileChangedElsewhereTest, AnotherProgramsChangeIsNotWrittenOver) {
  MainWindow& window = open();
  change(window, "99");
  const Bytes theirs = withTimeout(original_, 11);
  writeFile(path("a.vtl"), theirs);

  QString defaultAnswer;
  boxes_.answers = {QMessageBox::Cancel};
  boxes_.whileShown = [&](const MessageBoxAnswerer::Seen&) {
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    defaultAnswer = box && box->defaultButton() ? box->defaultButton()->text() : QString();
  };
  EXPECT_FALSE(save(window));
  EXPECT_EQ(defaultAnswer, "Cancel");
  EXPECT_EQ(readFile(path("a.vtl")), theirs);

  boxes_.whileShown = {};
  boxes_.seen.clear();
  boxes_.answers = {"Save as...", QMessageBox::Ok};
  dialogs_.answers = {path("b.vtl")};
  EXPECT_TRUE(save(window));
  EXPECT_EQ(boxes_.texts().at(0), ChangedElsewhere);
  EXPECT_EQ(dialogs_.asked, std::vector<FileDialogKind>{FileDialogKind::Save});
  EXPECT_EQ(readFile(path("a.vtl")), theirs);
  EXPECT_EQ(readFile(path("b.vtl")), withTimeout(original_, 99));
  EXPECT_EQ(commandsOf(window).model().heldFile(), path("b.vtl"));
}

// A window with nothing unsaved offers the new content when it becomes
// active again: No keeps what it shows and does not ask again for the same
// content; Yes loads it, as a step that Undo takes back, the modified mark
// with it.
TEST_F(FileChangedElsewhereTest, AWindowWithoutChangesOffersToLoadWhenActivated) {
  MainWindow& window = open();
  QWidget elsewhere;
  elsewhere.show();
  const Bytes theirs = withTimeout(original_, 11);
  activate(elsewhere);
  writeFile(path("a.vtl"), theirs);

  boxes_.answers = {QMessageBox::No};
  activate(window);
  ASSERT_TRUE(boxesSeen(1));
  EXPECT_EQ(boxes_.texts(), std::vector<QString>{ChangedElsewhere});
  EXPECT_EQ(boxes_.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(commandsOf(window).model().image().byte(ImageOffset::towErrorTimeout),
            original_[ImageOffset::towErrorTimeout]);
  activate(elsewhere);
  activate(window);
  settle();
  EXPECT_EQ(boxes_.seen.size(), 1u);

  const Bytes again = withTimeout(original_, 12);
  activate(elsewhere);
  writeFile(path("a.vtl"), again);
  boxes_.answers = {QMessageBox::Yes};
  activate(window);
  ASSERT_TRUE(boxesSeen(2));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return commandsOf(window).model().image().byte(ImageOffset::towErrorTimeout) == 12; },
      5000));
  EXPECT_FALSE(window.isWindowModified());
  EXPECT_EQ(commandsOf(window).model().heldContent(),
            QByteArray(reinterpret_cast<const char*>(again.data()),
                       static_cast<qsizetype>(again.size())));

  QUndoStack& history = commandsOf(window).model().history();
  EXPECT_EQ(history.undoText(), "Load what a.vtl holds now");
  history.undo();
  EXPECT_EQ(commandsOf(window).model().image().byte(ImageOffset::towErrorTimeout),
            original_[ImageOffset::towErrorTimeout]);
  EXPECT_TRUE(window.isWindowModified());
  history.redo();
  EXPECT_EQ(commandsOf(window).model().image().byte(ImageOffset::towErrorTimeout), 12);
  EXPECT_FALSE(window.isWindowModified());
}

// A file that grew past anything a configuration can be is not read to
// find out whether it changed: the window neither offers it nor holds it.
// A save asks first, since what it holds cannot be kept. Sparse, the file
// takes no room on the disk.
TEST_F(FileChangedElsewhereTest, AFileGrownPastAnyConfigurationIsNotRead) {
  MainWindow& window = open();
  const std::optional<QByteArray> held = commandsOf(window).model().heldContent();
  ASSERT_TRUE(held.has_value());
  constexpr std::uintmax_t Grown = 300'000'000;
  std::filesystem::resize_file(toFilePath(path("a.vtl")), Grown);
  commandsOf(window).files().noticeChangesElsewhere();
  EXPECT_TRUE(boxes_.seen.empty());
  EXPECT_EQ(commandsOf(window).model().heldContent(), held);

  change(window, "99");
  boxes_.answers = {QMessageBox::No};
  EXPECT_FALSE(save(window));
  ASSERT_EQ(boxes_.texts(),
            std::vector<QString>{"What a.vtl holds now cannot be kept as an earlier version."});
  EXPECT_TRUE(boxes_.seen[0].detail.startsWith(
      "It cannot be read: it holds 300000000 bytes; a configuration file holds at most 65536.\n"))
      << boxes_.seen[0].detail.toStdString();
  EXPECT_EQ(std::filesystem::file_size(toFilePath(path("a.vtl"))), Grown);
  EXPECT_TRUE(window.isWindowModified());
}

// Unsaved changes are never replaced by an offer: the question comes at Save.
TEST_F(FileChangedElsewhereTest, AWindowWithChangesDoesNotOfferToLoad) {
  MainWindow& window = open();
  change(window, "99");
  QWidget elsewhere;
  elsewhere.show();
  activate(elsewhere);
  writeFile(path("a.vtl"), withTimeout(original_, 11));
  activate(window);
  settle();
  EXPECT_TRUE(boxes_.seen.empty());
  EXPECT_TRUE(window.isWindowModified());
}
