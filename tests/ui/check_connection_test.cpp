// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <chrono>
#include <memory>
#include <vector>

#include "message_box_answerer.h"
#include "popup_menu_picker.h"
#include "tests/port_is_free.h"
#include "window_with_timer.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

// Do › "Check connection" with the real menu and the real boxes.
class CheckConnectionTest : public WindowWithTimer {
 protected:
  void SetUp() override {
    WindowWithTimer::SetUp();
    // Made after the window is up, so the answerer is in place before a test picks from the menu.
    boxes_ = std::make_unique<MessageBoxAnswerer>();
  }
  void TearDown() override { boxes_.reset(); }

  std::vector<QString> check() {
    const std::vector<QString> items = pickFromPopupMenu(window_.get(), "Do", "Check connection");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes_->seen.empty(); }, 5000));
    return items;
  }

  std::unique_ptr<MessageBoxAnswerer> boxes_;
};

}  // namespace

TEST_F(CheckConnectionTest, SaysHowFastTheTimerAnsweredAndWritesNothing) {
  const TimerImage before = timer_.eeprom();
  const std::vector<QString> items = check();
  ASSERT_GE(items.size(), 4u);
  EXPECT_EQ(items[items.size() - 4], "Check connection");
  ASSERT_EQ(boxes_->seen.size(), 1u);
  const QString expected = "The timer answered on " +
                           QRegularExpression::escape(QString::fromStdString(timer_.devicePath())) +
                           " in [0-9]+ ms\\.";
  EXPECT_TRUE(QRegularExpression("^" + expected + "$").match(boxes_->seen[0].text).hasMatch())
      << boxes_->seen[0].text.toStdString();
  EXPECT_EQ(boxes_->seen[0].icon, QMessageBox::Information);
  ASSERT_TRUE(timer_.waitUntilIdle(5s));
  ASSERT_EQ(timer_.exchanges().size(), 1u);
  EXPECT_EQ(timer_.exchanges()[0].received, (std::vector<std::uint8_t>{'r', 0, 0, 1, 0}));
  EXPECT_EQ(timer_.eeprom(), before);
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));
}

TEST_F(CheckConnectionTest, ASilentTimerNamesThePortAndWhatToLookAt) {
  timer_.setFaults({.noEcho = true});
  check();
  ASSERT_EQ(boxes_->texts(), std::vector<QString>{"Connection Error"});
  EXPECT_EQ(boxes_->seen[0].icon, QMessageBox::Critical);
  const QString port = QString::fromStdString(timer_.devicePath());
  EXPECT_TRUE(boxes_->seen[0].detail.startsWith(
      port +
      ": The timer did not answer.\nIs the timer switched on, and the cable seated in the "
      "timer? Is " +
      port + " the timer's port?"))
      << boxes_->seen[0].detail.toStdString();
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));
}

// The port shown is the port checked, though it was typed a moment ago.
TEST_F(CheckConnectionTest, AMissingPortIsNamedWithThePortsThereAre) {
  QComboBox* list = control<QComboBox>("Port");
  list->lineEdit()->setFocus();
  // With the old text selected, the typed path replaces it instead of being added to it. No Enter
  // follows, so the check has to take the text as it stands in the field.
  list->lineEdit()->selectAll();
  QTest::keyClicks(list->lineEdit(), "/dev/vantrel-nowhere");
  check();
  ASSERT_EQ(boxes_->texts(), std::vector<QString>{"Port busy or not exist!"});
  EXPECT_TRUE(boxes_->seen[0].detail.startsWith(
      "/dev/vantrel-nowhere: No such file or directory\n/dev/vantrel-nowhere is not there"))
      << boxes_->seen[0].detail.toStdString();
  // The simulated timer is still there on its own device: a byte arriving here would mean that
  // another port than the one shown was tried.
  EXPECT_TRUE(timer_.receivedBytes().empty());
}
