// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdlib>

#include "config/memory_settings_store.h"
#include "config/stored_settings.h"
#include "message_recorder.h"
#include "sim/simulated_timer.h"
#include "ui/windows/main_window.h"
#include "widget_finder.h"
#include "window_with_timer.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

// Works the Manual Config box of a window connected to a simulated timer, and checks that box,
// session, timer and messages agree. Ticking the box needs a port that opens; on failure the box
// goes back to unticked and one error message explains why. Unticking is what sends a byte to the
// timer, which counts it. The port is read from the settings at the moment of the switch, so a
// test can change it after SetUp() has built the window.
class ManualConfigSwitch : public WindowWithTimer {
 protected:
  void SetUp() override {
    // The base builds the window that is searched next, and GoogleTest does not call an overridden
    // SetUp() by itself.
    WindowWithTimer::SetUp();
    box_ = findByName<QCheckBox>(window_.get(), "Manual Config");
    // A fatal failure in SetUp() keeps the test body from running, so the tests can use box_
    // without checking it.
    ASSERT_NE(box_, nullptr);
  }

  QCheckBox* box_ = nullptr;
};

}  // namespace

TEST_F(ManualConfigSwitch, TickingSendsNothingAndUntickingSendsOneZ) {
  QTest::mouseClick(box_, Qt::LeftButton);
  EXPECT_TRUE(box_->isChecked());
  EXPECT_EQ(commands_->session().manualConfig(), 1);

  QTest::mouseClick(box_, Qt::LeftButton);
  EXPECT_FALSE(box_->isChecked());
  ASSERT_TRUE(timer_.waitFor([this] { return timer_.manualConfigOffCount() == 1; }, 2s));
  EXPECT_EQ(timer_.receivedBytes().size(), 1u);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(ManualConfigSwitch, WithoutAPortTheBoxStaysUnticked) {
  StoredSettings(store_).setPort("/dev/vantrel-no-such-port");
  QTest::mouseClick(box_, Qt::LeftButton);
  EXPECT_FALSE(box_->isChecked());
  EXPECT_EQ(commands_->session().manualConfig(), 0);
  ASSERT_EQ(messages_.texts(), std::vector<QString>{"Port busy or not exist!"});
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Error);
  EXPECT_TRUE(messages_.shown[0].detail.contains("/dev/vantrel-no-such-port"));
}

// A port refused to this user says so. The usual fix, joining the group
// dialout, is named only for a serial device of that group: the timer's
// terminal is the test's own, and a node for the first serial port stands in
// for the real one. Root passes any permission, so as root the click is made
// as nobody.
TEST_F(ManualConfigSwitch, APortThisUserMayNotOpenSaysWhyAndNamesTheFixWhereItHelps) {
  constexpr unsigned Nobody = 65534;
  const bool asRoot = ::geteuid() == 0;
  const auto detailFor = [&](const std::string& port) {
    StoredSettings(store_).setPort(port);
    // Each call is judged by its own message, so the one from the call before must not remain.
    messages_.shown.clear();
    // The group goes first, because once the user is no longer root the process may not change its
    // group. Going back takes the reverse order: root is regained first, then the group.
    const bool dropped = !asRoot || (::setegid(Nobody) == 0 && ::seteuid(Nobody) == 0);
    QTest::mouseClick(box_, Qt::LeftButton);
    const bool restored = !asRoot || (::seteuid(0) == 0 && ::setegid(0) == 0);
    EXPECT_TRUE(dropped && restored);
    EXPECT_FALSE(box_->isChecked());
    EXPECT_EQ(messages_.texts(), std::vector<QString>{"Port busy or not exist!"});
    return messages_.shown.empty() ? QString() : messages_.shown[0].detail;
  };
  // With no permission bits left even the owner is refused, so this part also works without root.
  ASSERT_EQ(::chmod(timer_.devicePath().c_str(), 0), 0);
  const QString terminal = QString::fromStdString(timer_.devicePath());
  // The whole text is compared, so an added hint about the group would fail here.
  EXPECT_EQ(detailFor(timer_.devicePath()), terminal + ": Permission denied");
  if (!asRoot) {
    GTEST_SKIP() << "only root can make a device node of the group dialout";
  }

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // QTemporaryDir makes a folder that only its owner may enter. Without this, nobody would be
  // stopped at the folder and never get to the node's own permissions.
  ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
  const std::string serial = dir.filePath("ttyS0").toStdString();
  // Mode 660 admits root and the group dialout; nobody is neither, so opening is refused. The &&
  // chain makes the command fail if the group does not exist.
  const std::string makeNode = "mknod " + serial + " c 4 64 && chgrp dialout " + serial +
                               " && chmod 660 " + serial + " 2>/dev/null";
  ASSERT_EQ(std::system(makeNode.c_str()), 0) << "cannot make a device node of the group dialout";
  EXPECT_EQ(detailFor(serial), QString::fromStdString(serial) + ": Permission denied\n" +
                                   QString::fromStdString(serial) +
                                   " belongs to the group dialout. Add yourself: sudo usermod -aG "
                                   "dialout $USER, then log in again.");
}

// A screen reader works the box through its accessibility, without a click:
// the switch follows the box all the same.
TEST_F(ManualConfigSwitch, FollowsTheBoxWhenAnAssistiveToolTogglesIt) {
  QAccessibleActionInterface* actions =
      QAccessible::queryAccessibleInterface(box_)->actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(box_->isChecked());
  EXPECT_EQ(commands_->session().manualConfig(), 1);

  actions->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(commands_->session().manualConfig(), 0);
  ASSERT_TRUE(timer_.waitFor([this] { return timer_.manualConfigOffCount() == 1; }, 2s));

  StoredSettings(store_).setPort("/dev/vantrel-no-such-port");
  actions->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_FALSE(box_->isChecked());
  EXPECT_EQ(commands_->session().manualConfig(), 0);
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Port busy or not exist!"});
}
