// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program! from the main window, end to end: the real popup menu, progress
// window and message boxes against a simulated timer that sends at the line
// rate.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

#include "config/backup_store.h"
#include "main_window_fixture.h"
#include "message_box_answerer.h"
#include "popup_menu_picker.h"
#include "scoped_variable.h"
#include "sim/simulated_timer.h"
#include "widget_finder.h"

namespace vantrel {

inline const std::size_t TowPositionWing2 =
    TimerImage::dataSetOffset(2) +
    DataSetRecord::servoOffset(DataSetOffset::towPosition, Servo::Wing);
inline const std::size_t DethermalizeDelay1Of4 =
    TimerImage::dataSetOffset(4) + DataSetRecord::dethermalizeDelayOffset(1);

// A block command as the timer heard it: the command, start and length.
struct Frame {
  int command;
  int start;
  int length;
  bool operator==(const Frame&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Frame& frame) {
  return out << static_cast<char>(frame.command) << ' ' << frame.start << '+' << frame.length;
}

// The window shows `wanted_`; the timer holds `old_`, which differs in two
// fields: data set 2's tow position for the wing (215 there, 40 here) and
// data set 4's second dethermalize delay (120 s there, 300 s here).
class ProgramWithBackupTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(timer_.started()) << timer_.failure();
    ASSERT_TRUE(dataHome_.isValid());
    stored_.setPort(timer_.devicePath());
    start();
    finishEditsAsCommandsDo();
    wanted_ = imageOf(*commands_);
    wanted_.setByte(TowPositionWing2, 40);
    wanted_.dataSet(4).setDethermalizeDelay(1, 300);
    loadImage(*commands_, wanted_);
    old_ = wanted_;
    old_.setByte(TowPositionWing2, 215);
    old_.dataSet(4).setDethermalizeDelay(1, 120);
    timer_.setEeprom(old_);
  }

  std::filesystem::path backupFolder() const {
    return std::filesystem::path(dataHome_.path().toStdString()) / "VantrelProg" / "backups";
  }
  std::vector<std::filesystem::path> backups() const { return BackupStore(backupFolder()).list(); }
  QString backupNote(const std::filesystem::path& backup) const {
    return "The timer's previous image is in " + QString::fromStdString(backup.string());
  }

  // Program! as a user picks it, with the real boxes closed once they are
  // up; the statuses the progress window showed are noted on the way.
  void program() {
    EventLoopWatcher statusWatcher(
        [this] {
          if (QDialog* progress = progressWindow()) {
            progressWindows_.insert(progress);
            const QString status = findByName<QLabel>(progress, "Status")->text();
            if (statuses_.empty() || statuses_.back() != status) {
              statuses_.push_back(status);
            }
          }
          return false;
        },
        1);
    menuItems_ = pickFromPopupMenu(window_.get(), "Do", "Program!");
    ASSERT_TRUE(timer_.waitUntilIdle(std::chrono::seconds(2)));
  }

  std::vector<Frame> frames() const {
    std::vector<Frame> sent;
    for (const SimulatedExchange& exchange : timer_.exchanges()) {
      const std::optional<BlockFrame> block = exchange.block();
      sent.push_back(block ? Frame{block->command, block->start, block->length}
                           : Frame{exchange.command, -1, -1});
    }
    return sent;
  }

  SimulatedTimer timer_{{.paceAtLineRate = true}};
  QTemporaryDir dataHome_;
  ScopedVariable dataHomeVariable_{"XDG_DATA_HOME", dataHome_.path().toLocal8Bit()};
  MessageBoxAnswerer boxes_;
  TimerImage wanted_;
  TimerImage old_;
  std::vector<QString> statuses_;
  std::set<QDialog*> progressWindows_;
  std::vector<QString> menuItems_;
};

}  // namespace vantrel
