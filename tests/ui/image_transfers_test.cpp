// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/image_transfers.h"
#include "tests/port_is_free.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <thread>

#include "config/memory_settings_store.h"
#include "config/stored_settings.h"
#include "link/serial_port.h"
#include "message_box_closer.h"
#include "message_recorder.h"
#include "sim/simulated_timer.h"
#include "tests/keeper_process.h"
#include "tests/test_images.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/main_window.h"
#include "widget_finder.h"
#include "window_with_timer.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

class TransfersTest : public WindowWithTimer {
 protected:
  void choose(const QString& command) {
    ASSERT_TRUE(chooseCommand(window_.get(), command)) << command.toStdString();
  }
  // What the progress window and its owner look like while a box is up.
  void watchProgressAtEachBox() {
    messages_.whileShown = [this](const MessageRecorder::Shown&) {
      QDialog* progress = progressWindow();
      progressVisible_.push_back(progress && progress->isVisible());
      percent_.push_back(progress ? findByName<QLabel>(progress, "Percent")->text() : "");
      title_.push_back(progress ? progress->windowTitle() : "");
      const auto* bar = progress ? findByName<QProgressBar>(progress, "Progress") : nullptr;
      barFull_.push_back(bar && bar->value() == bar->maximum());
      ownerEnabled_.push_back(window_->isEnabled());
    };
  }

  std::vector<bool> progressVisible_;
  std::vector<QString> percent_;
  std::vector<QString> title_;
  std::vector<bool> barFull_;
  std::vector<bool> ownerEnabled_;
};

}  // namespace

TEST_F(TransfersTest, ReadOutPutsTheTimersImageIntoEveryControl) {
  const TimerImage eeprom = ShowableImage();
  timer_.setEeprom(eeprom);
  watchProgressAtEachBox();
  choose("Read out!");

  ASSERT_EQ(messages_.texts(), std::vector<QString>{"Readout compleeted"});
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Warning);
  EXPECT_TRUE(progressVisible_[0]);
  // The last byte fills the bar.
  EXPECT_EQ(percent_[0], "100%");
  EXPECT_TRUE(barFull_[0]);
  EXPECT_EQ(title_[0], "Reading the timer");
  EXPECT_FALSE(ownerEnabled_[0]);
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_EQ(progressWindow(), nullptr);
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));

  EXPECT_EQ(imageOf(*commands_), eeprom);
  EXPECT_EQ(findByName<QComboBox>(window_.get(), "go to:")->currentText(), "dethermalize");
  EXPECT_EQ(findByName<SpinEdit>(window_.get(), "Power off timeout, S")->text(), "42");
  // Every control holds its value: storing them all gives the image back.
  finishEditsAsCommandsDo();
  EXPECT_EQ(imageOf(*commands_), eeprom);
}

TEST_F(TransfersTest, ProgramSendsTheControlsIncludingAnEditNotYetTransferred) {
  loadImage(*commands_, ShowableImage());
  findByName<SpinEdit>(window_.get(), "Tow error timeout, S")->setText("99");
  TimerImage expected = ShowableImage();
  expected.setByte(ImageOffset::towErrorTimeout, 99);
  watchProgressAtEachBox();
  choose("Program!");

  ASSERT_EQ(messages_.texts(), std::vector<QString>{"Programming compleeted"});
  EXPECT_EQ(percent_[0], "100%");
  EXPECT_TRUE(barFull_[0]);
  EXPECT_EQ(title_[0], "Programming the timer");
  ASSERT_TRUE(timer_.waitUntilIdle(2s));
  EXPECT_EQ(timer_.eeprom(), expected);
  EXPECT_EQ(timer_.tooFastBytes(), 0);
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));
}

TEST_F(TransfersTest, ProgramOpensThePortTypedIntoTheList) {
  // The stored port cannot be opened, so success proves that the typed one was used. The last
  // check shows that it has also replaced the stored one.
  StoredSettings(store_).setPort("/dev/vantrel-no-such-port");
  findByName<QComboBox>(window_.get(), "Port")
      ->setEditText(QString::fromStdString(timer_.devicePath()));
  choose("Program!");
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Programming compleeted"});
  EXPECT_EQ(StoredSettings(store_).port(), timer_.devicePath());
}

TEST_F(TransfersTest, NoAnswerGivesTheErrorAfterThePortIsClosedAndNoProgressWindow) {
  timer_.setFaults({.noEcho = true});
  for (const char* command : {"Read out!", "Program!"}) {
    messages_.shown.clear();
    bool portFreeAtTheBox = false;
    messages_.whileShown = [&](const MessageRecorder::Shown&) {
      portFreeAtTheBox = PortIsFree(timer_.devicePath());
      EXPECT_EQ(progressWindow(), nullptr);
    };
    choose(command);
    ASSERT_EQ(messages_.shown.size(), 1u) << command;
    // Program! reads the timer first, for the backup.
    EXPECT_EQ(messages_.shown[0].text, "Read Error");
    EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Error);
    EXPECT_TRUE(portFreeAtTheBox) << command;
  }
}

namespace {

bool IsExclusive(const std::string& device) {
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  int exclusive = -1;
  ::ioctl(fd, TIOCGEXCL, &exclusive);
  ::close(fd);
  return exclusive == 1;
}

}  // namespace

// Someone kills the keeper while the window waits for the timer's answer:
// the window goes on, with the edit not yet programmed, and still clears
// the flag the keeper would have cleared.
TEST_F(TransfersTest, AKeeperKilledDuringAnExchangeLeavesTheWindowAndItsEditAlive) {
  SpinEdit* edit = findByName<SpinEdit>(window_.get(), "Tow error timeout, S");
  edit->setText("99");
  timer_.setFaults({.noEcho = true});
  std::atomic<bool> killed{false};
  std::thread killer([&] {
    if (!timer_.waitFor([&] { return !timer_.receivedBytes().empty(); }, 5s)) {
      return;
    }
    const pid_t keeper = KeeperOf(::getpid());
    if (keeper < 0 || ::kill(keeper, SIGKILL) != 0) {
      return;
    }
    const auto bound = std::chrono::steady_clock::now() + 2s;
    while (!Ended(keeper) && std::chrono::steady_clock::now() < bound) {
      std::this_thread::sleep_for(5ms);
    }
    killed = Ended(keeper);
  });
  bool killedBeforeTheBox = false;
  messages_.whileShown = [&](const MessageRecorder::Shown&) { killedBeforeTheBox = killed; };
  choose("Program!");
  killer.join();
  EXPECT_TRUE(killedBeforeTheBox);
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Read Error"});
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(edit->text(), "99");
  EXPECT_FALSE(IsExclusive(timer_.devicePath()));
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));
}

TEST_F(TransfersTest, ATimerThatStopsHalfWayChangesNothing) {
  finishEditsAsCommandsDo();
  const TimerImage before = imageOf(*commands_);
  timer_.setEeprom(ShowableImage());
  timer_.setFaults({.stopAfterDataBytes = 200});
  watchProgressAtEachBox();
  choose("Read out!");
  ASSERT_EQ(messages_.texts(), std::vector<QString>{"Read Error"});
  EXPECT_FALSE(progressVisible_[0]);
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_EQ(imageOf(*commands_), before);
  finishEditsAsCommandsDo();
  EXPECT_EQ(imageOf(*commands_), before);
}

TEST_F(TransfersTest, EscapeHidesTheProgressWindowAndTheTransferGoesOn) {
  // Set up before the command because choose() returns only when the transfer is over; the shot
  // fires from the event loop that runs meanwhile.
  QTimer::singleShot(50ms, [this] {
    if (QDialog* progress = progressWindow()) {
      QTest::keyClick(progress, Qt::Key_Escape);
    }
  });
  watchProgressAtEachBox();
  choose("Program!");
  ASSERT_EQ(messages_.texts(), std::vector<QString>{"Programming compleeted"});
  EXPECT_FALSE(progressVisible_[0]);
  EXPECT_TRUE(window_->isEnabled());
}

TEST_F(TransfersTest, TheLimitTransfersMoveBytes372To383Only) {
  TimerImage eeprom = ShowableImage();
  timer_.setEeprom(eeprom);
  const TimerImage before = imageOf(*commands_);
  watchProgressAtEachBox();
  TimerImage read = before;
  ASSERT_TRUE(commands_->transfers().readLimits(window_.get(), read));
  loadImage(*commands_, read);
  EXPECT_EQ(percent_.back(), "100%");
  EXPECT_TRUE(barFull_.back());
  EXPECT_EQ(title_.back(), "Reading the timer");
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    ASSERT_EQ(imageOf(*commands_).byte(i),
              i >= ImageOffset::limitsBlock ? eeprom.byte(i) : before.byte(i))
        << i;
  }

  read.setWord(TimerImage::pulseSpanOffset(Servo::Wing), 4000);
  loadImage(*commands_, read);
  eeprom.setWord(TimerImage::pulseSpanOffset(Servo::Wing), 4000);
  commands_->transfers().programLimits(window_.get());
  EXPECT_EQ(messages_.texts().back(), "Program compleeted");
  EXPECT_EQ(percent_.back(), "100%");
  EXPECT_TRUE(barFull_.back());
  EXPECT_EQ(title_.back(), "Programming the timer");
  ASSERT_TRUE(timer_.waitUntilIdle(2s));
  EXPECT_EQ(timer_.eeprom(), eeprom);
}

// The real completion box, closed by the test once it is up: it leaves the
// progress window and its last percentage in view.
TEST_F(TransfersTest, TheCompletionBoxLeavesTheProgressWindowInView) {
  // An empty handler takes the recorder out of the way, so that a real QMessageBox appears.
  MessageBoxService::setHandler({});
  MessageBoxCloser boxes;
  QRect progressFrame;
  QRect boxFrame;
  QString percent;
  // The frames and the text are copied while both windows are up, for the checks after the command
  // has returned.
  boxes.whileShown = [&](QMessageBox& box) {
    QDialog* progress = progressWindow();
    ASSERT_NE(progress, nullptr);
    progressFrame = progress->frameGeometry();
    boxFrame = box.frameGeometry();
    percent = findByName<QLabel>(progress, "Percent")->text();
  };
  choose("Read out!");
  ASSERT_EQ(boxes.texts, std::vector<QString>{"Readout compleeted"});
  EXPECT_EQ(percent, "100%");
  EXPECT_FALSE(boxFrame.intersects(progressFrame))
      << "box " << boxFrame.x() << "," << boxFrame.y() << " progress " << progressFrame.x() << ","
      << progressFrame.y();
  const QRect screen = window_->screen()->availableGeometry();
  // Also fails for a box that was never measured: a null rectangle intersects nothing, but is not
  // contained either.
  EXPECT_TRUE(screen.contains(boxFrame));
}
