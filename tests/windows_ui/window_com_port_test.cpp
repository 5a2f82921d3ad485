// SPDX-License-Identifier: GPL-3.0-or-later
// The main window against a simulated timer behind a COM port: read out,
// a change typed, Program! with its backup and read back, and the timer's
// memory (a file the simulated timer keeps) holding the change. The real
// popup menu and message boxes all the way.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config/backup_store.h"
#include "link/image_transfer.h"
#include "link/serial_port.h"
#include "tests/port_is_free.h"
#include "tests/test_files.h"
#include "tests/test_images.h"
#include "tests/ui/main_window_fixture.h"
#include "tests/ui/message_box_answerer.h"
#include "tests/ui/popup_menu_picker.h"
#include "tests/ui/widget_finder.h"
#include "tests/windows/com_port_timers.h"
#include "ui/widgets/spin_edit.h"

using namespace vantrel;
namespace fs = std::filesystem;

namespace {

fs::path TimerMemoryFile() {
  const char* path = std::getenv("VANTREL_WINDOW_TIMER_MEMORY");
  return path == nullptr ? fs::path() : fs::path(path);
}

class WindowComPortTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    port_ = TimerPort("VANTREL_WINDOW_TIMER_PORT");
    ASSERT_FALSE(TimerMemoryFile().empty())
        << "VANTREL_WINDOW_TIMER_MEMORY names no file the simulated timer keeps its memory in";
    // The timer starts from a known image, put there past the window.
    SerialPort port;
    const PortOpenOutcome opened = port.open(port_);
    ASSERT_TRUE(opened.opened) << port_ << ": " << opened.reason;
    ASSERT_EQ(WriteBlock(port, held_, WholeImage, {}), TransferResult::Done);
    port.close();
    stored_.setPort(port_);
    start();
  }

  std::string port_;
  TimerImage held_ = ShowableImage();
  MessageBoxAnswerer boxes_;
};

}  // namespace

TEST_F(WindowComPortTest, ReadsTheTimerShowsItsValuesAndProgramsAChangeWithABackup) {
  pickFromPopupMenu(window_.get(), "Do", "Read out!");
  ASSERT_EQ(boxes_.texts(), std::vector<QString>{"Readout compleeted"});
  EXPECT_EQ(imageOf(*commands_), held_);
  EXPECT_EQ(findByName<QComboBox>(window_.get(), "go to:")->currentText(), "dethermalize");
  EXPECT_EQ(spin("Power off timeout, S")->text(), "42");
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "17");

  typeInto(spin("Tow error timeout, S"), "99");
  TimerImage wanted = held_;
  wanted.setByte(ImageOffset::towErrorTimeout, 99);
  pickFromPopupMenu(window_.get(), "Do", "Program!");

  ASSERT_EQ(boxes_.texts(), (std::vector<QString>{"Readout compleeted", "Programming compleeted"}));
  EXPECT_EQ(imageOf(*commands_), wanted);
  EXPECT_EQ(ReadBytes(TimerMemoryFile()), BytesOf(wanted));
  const std::vector<fs::path> backups = BackupStore(BackupStore::DefaultLocation().folder).list();
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(
      boxes_.seen[1].detail.toStdString(),
      "The timer's previous image is in " +
          QDir::toNativeSeparators(QString::fromStdString(backups[0].string())).toStdString());
  EXPECT_EQ(ReadBytes(backups[0]), BytesOf(held_));
  EXPECT_EQ(progressWindow(), nullptr);
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_TRUE(PortIsFree(port_));
}
