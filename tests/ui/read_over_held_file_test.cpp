// SPDX-License-Identifier: GPL-3.0-or-later
// The tool reads the timer into the file a window holds: what the window
// saved there is kept, and loading what the file holds now can be undone.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <filesystem>
#include <string>
#include <vector>

#include "config/file_history.h"
#include "config/memory_settings_store.h"
#include "config/stored_settings.h"
#include "main_window_fixture.h"
#include "message_box_answerer.h"
#include "sim/simulated_timer.h"
#include "tests/cli/tool_process.h"
#include "tests/test_files.h"
#include "tests/test_images.h"
#include "ui/commands/file_path.h"
#include "ui/windows/main_window.h"
#include "widget_finder.h"

using namespace vantrel;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr const char* Timeout = "Tow error timeout, S";

std::uint8_t timeoutOf(CommandSet& commands) {
  return commands.model().image().byte(ImageOffset::towErrorTimeout);
}

TEST(ReadOverHeldFileTest, TheSavedValuesAreKeptAndTheReloadIsUndone) {
  SimulatedTimer timer;
  ASSERT_TRUE(timer.started()) << timer.failure();
  TimerImage timers = ShowableImage();
  timers.setByte(ImageOffset::towErrorTimeout, 11);
  timer.setEeprom(timers);
  QTemporaryDir dir;
  const QString file = dir.filePath("club.vtl");
  WriteBytes(toFilePath(file), BytesOf(ShowableImage()));

  MessageBoxAnswerer boxes;
  MemorySettingsStore store;
  StoredSettings(store).setFileName(file.toStdString());
  CommandSet commands(store);
  MainWindow window(commands);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  typeInto(findByName<SpinEdit>(&window, Timeout), "99");
  boxes.answers = {QMessageBox::Ok};
  ASSERT_TRUE(commands.run([&] { return commands.files().save(); }));
  const Bytes saved = ReadBytes(toFilePath(file));
  ASSERT_EQ(saved[ImageOffset::towErrorTimeout], 99);

  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  const std::string output = dir.filePath("output").toStdString();
  const int written = ::open(output.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  const pid_t tool =
      StartProgram({VANTREL_CLI_EXECUTABLE, "read", timer.devicePath(), file.toStdString()}, -1,
                   written, written);
  ::close(written);
  ASSERT_EQ(FinishProgram(tool), 0);
  EXPECT_EQ(ReadBytes(toFilePath(file)), BytesOf(timers));
  const std::vector<std::filesystem::path> versions =
      FileHistory(FileHistory::DefaultLocation().folder).versionsOf(toFilePath(file));
  ASSERT_FALSE(versions.empty());
  EXPECT_EQ(ReadBytes(versions.front()), saved);
  const Bytes told = ReadBytes(output);
  EXPECT_EQ(std::string(told.begin(), told.end()),
            "Earlier version: " + versions.front().string() + "\nReadout compleeted\n");

  boxes.answers = {QMessageBox::Yes};
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return timeoutOf(commands) == 11; }, 5000));
  EXPECT_EQ(boxes.texts().back(), "club.vtl was changed by another program since it was opened.");
  EXPECT_FALSE(window.isWindowModified());

  commands.model().history().undo();
  EXPECT_EQ(timeoutOf(commands), 99);
  EXPECT_TRUE(window.isWindowModified());
}

}  // namespace
