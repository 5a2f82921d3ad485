// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/live_positioning.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "config/memory_settings_store.h"
#include "config/stored_settings.h"
#include "message_recorder.h"
#include "sim/simulated_timer.h"
#include "step_grid_driver.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/main_window.h"
#include "widget_finder.h"
#include "window_with_timer.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

using Positions = std::array<std::uint8_t, 3>;

class LivePositioningTest : public WindowWithTimer {
 protected:
  void SetUp() override {
    WindowWithTimer::SetUp();
    switchManualConfigOn();
  }
  SpinEdit* edit(const QString& name) {
    SpinEdit* found = findByName<SpinEdit>(window_->page(1), name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  StepGrid* grid() const { return window_->page(1)->findChild<StepGrid*>(); }
};

}  // namespace

TEST_F(LivePositioningTest, ClickingIntoAPositionEditSendsItsRowUnchanged) {
  TimerImage image = imageOf(*commands_);
  image.dataSet(1).setServoValue(DataSetOffset::towPosition, Servo::Wing, 77);
  loadImage(*commands_, image);
  QTest::mouseClick(edit("Tow position, Wing")->edit(), Qt::LeftButton);
  ASSERT_TRUE(sentCount(1));
  EXPECT_EQ(sent()[0], (Positions{0, 77, 0}));
}

TEST_F(LivePositioningTest, AnUpDownClickSendsTheNewValue) {
  QTest::mouseClick(edit("Circle position, Rudder")->upButton(), Qt::LeftButton);
  ASSERT_TRUE(timer_.waitFor([this] { return !sent().empty(); }, 5s));
  ASSERT_TRUE(quiet());
  EXPECT_EQ(sent().back(), (Positions{0, 0, 1}));
  // The page was stored into its record before the send.
  EXPECT_EQ(imageOf(*commands_).dataSet(1).servoValue(DataSetOffset::circlePosition, Servo::Rudder),
            1);
}

TEST_F(LivePositioningTest, TypingAboveTheRangeShows255AndSendsItTwice) {
  SpinEdit* stabilizer = edit("Delayed position, Stabilizer");
  QTest::mouseClick(stabilizer->edit(), Qt::LeftButton);
  ASSERT_TRUE(sentCount(1));
  const std::size_t afterFocus = 1;
  stabilizer->edit()->selectAll();
  QTest::keyClicks(stabilizer->edit(), "300");
  EXPECT_EQ(stabilizer->text(), "255");
  // "3" and "30" go out as typed; "300" becomes 255, sent by the nested run and the outer one.
  ASSERT_TRUE(sentCount(afterFocus + 4));
  const std::vector<Positions> frames = sent();
  EXPECT_EQ(frames[afterFocus + 2], (Positions{255, 0, 0}));
  EXPECT_EQ(frames[afterFocus + 3], (Positions{255, 0, 0}));
}

TEST_F(LivePositioningTest, ARowWithoutANumberStaysSilent) {
  SpinEdit* wing = edit("Accelerate position, Wing");
  QTest::mouseClick(wing->edit(), Qt::LeftButton);
  ASSERT_TRUE(sentCount(1));
  wing->edit()->clear();
  QApplication::clipboard()->setText("x12");
  QTest::keyClick(wing->edit(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(wing->text(), "x12");
  QTest::keyClick(wing->edit(), Qt::Key_Home);
  QTest::keyClick(wing->edit(), Qt::Key_Delete);
  EXPECT_EQ(wing->text(), "12");
  ASSERT_TRUE(sentCount(2));
  EXPECT_EQ(sent()[1], (Positions{0, 12, 0}));
}

TEST_F(LivePositioningTest, GridCellsSendTheirStepAsTyped) {
  StepGridDriver driver(*grid());
  driver.type("Step 2", "Stabilizer", "10");
  driver.type("Step 2", "Wing", "20");
  // An emptied cell sends nothing; each digit then sends its step.
  ASSERT_TRUE(sentCount(4));
  const std::size_t before = 4;
  QLineEdit* editor = driver.open("Step 2", "Rudder");
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClicks(editor, "120");
  ASSERT_TRUE(sentCount(before + 3));
  const std::vector<Positions> all = sent();
  const std::vector<Positions> frames(all.begin() + static_cast<long>(before), all.end());
  EXPECT_EQ(frames, (std::vector<Positions>{{10, 20, 1}, {10, 20, 12}, {10, 20, 120}}));

  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_TRUE(quiet());
  const std::size_t afterPositions = timer_.receivedBytes().size();
  driver.type("Step 2", "Delay", "1.5");
  EXPECT_TRUE(quiet());
  EXPECT_EQ(timer_.receivedBytes().size(), afterPositions);
}

TEST_F(LivePositioningTest, PagesNotOnShowNeverSend) {
  window_->findChild<QTabBar*>()->setCurrentIndex(1);
  SpinEdit* hidden = edit("Delayed position, Wing");
  ASSERT_FALSE(hidden->isVisible());
  hidden->setText("9");
  hidden->setPosition(200);
  EXPECT_TRUE(quiet());
  EXPECT_TRUE(timer_.receivedBytes().empty());
}

TEST_F(LivePositioningTest, ShowingNewValuesSendsNothingAndKeepsEveryRecord) {
  TimerImage loaded;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    loaded.setByte(i, static_cast<std::uint8_t>(i * 13));
  }
  loadImage(*commands_, loaded);
  EXPECT_EQ(imageOf(*commands_), loaded);
  EXPECT_TRUE(quiet());
  EXPECT_TRUE(timer_.receivedBytes().empty());
}

// The step waits for its echo about 0.1 s, not a second: an echo later than
// that finds the step over, with nothing sent after the command. The servos
// would not follow the edits that come next either: the box says so once,
// with the port and what to look at, and Manual Config is unticked.
TEST_F(LivePositioningTest, ATimerThatAnswersTooLateIsToldOnceAndUnticksManualConfig) {
  timer_.setFaults({.echoDelay = 300ms});
  QTest::mouseClick(edit("Detherm. position, Rudder")->edit(), Qt::LeftButton);
  ASSERT_TRUE(timer_.waitForExchanges(1, 5s));
  EXPECT_TRUE(quiet());
  EXPECT_EQ(timer_.exchanges().size(), 1u);
  EXPECT_EQ(timer_.exchanges()[0].received, std::vector<std::uint8_t>{'o'});
  EXPECT_TRUE(sent().empty());
  ASSERT_EQ(messages_.texts(), std::vector<QString>{"Connection Error"});
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Error);
  EXPECT_EQ(messages_.shown[0].parent, window_->page(1));
  const QString port = QString::fromStdString(timer_.devicePath());
  EXPECT_TRUE(messages_.shown[0].detail.startsWith(port + ": The timer did not answer.\nIs the "
                                                          "timer switched on"))
      << messages_.shown[0].detail.toStdString();
  EXPECT_EQ(commands_->session().manualConfig(), 0);
  EXPECT_FALSE(control<QCheckBox>("Manual Config")->isChecked());

  SpinEdit* wing = edit("Circle position, Wing");
  QTest::mouseClick(wing->edit(), Qt::LeftButton);
  wing->edit()->selectAll();
  QTest::keyClicks(wing->edit(), "12");
  EXPECT_TRUE(quiet());
  EXPECT_EQ(timer_.exchanges().size(), 1u);
  EXPECT_EQ(messages_.shown.size(), 1u);
}

TEST_F(LivePositioningTest, AMissingPortIsReportedOnceAndUnticksManualConfig) {
  StoredSettings(store_).setPort("/dev/vantrel-no-such-port");
  SpinEdit* wing = edit("Circle position, Wing");
  QTest::mouseClick(wing->edit(), Qt::LeftButton);
  wing->edit()->selectAll();
  QTest::keyClicks(wing->edit(), "12");
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Port busy or not exist!"});
  EXPECT_EQ(commands_->session().manualConfig(), 0);
  EXPECT_FALSE(control<QCheckBox>("Manual Config")->isChecked());
}

// A pulse the timer does not answer says "Connection Error" once, over the
// window that sent it, and unticks Manual Config, as a page's step does.
// No main window takes part.
TEST(LivePulse, SendsTheChannelAndValueOrSaysConnectionError) {
  SimulatedTimer timer;
  ASSERT_TRUE(timer.started()) << timer.failure();
  MemorySettingsStore store;
  StoredSettings(store).setPort(timer.devicePath());
  CommandSet commands(store);
  QWidget limits;
  MessageRecorder messages;
  commands.live().sendLivePulse(&limits, '1', 9200);
  // Manual Config is off.
  EXPECT_TRUE(timer.waitUntilIdle(5s));
  EXPECT_TRUE(timer.receivedBytes().empty());

  commands.session().setManualConfig(1);
  commands.live().sendLivePulse(&limits, '1', 9200);
  // The exchange ran on this thread: once the timer is idle it has all of it.
  ASSERT_TRUE(timer.waitUntilIdle(5s));
  EXPECT_EQ(timer.exchanges().size(), 1u);
  EXPECT_EQ(timer.lastPulse(Servo::Wing), std::optional<std::uint16_t>(9200));
  EXPECT_EQ(timer.exchanges().back().received, (std::vector<std::uint8_t>{0x61, 0x31, 0xF0, 0x23}));

  timer.setFaults({.noEcho = true});
  commands.live().sendLivePulse(&limits, '0', 2800);
  EXPECT_EQ(messages.texts(), std::vector<QString>{"Connection Error"});
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
  EXPECT_TRUE(messages.shown[0].detail.startsWith(QString::fromStdString(timer.devicePath()) +
                                                  ": The timer did not answer."));
  EXPECT_EQ(messages.shown[0].parent, &limits);
  EXPECT_EQ(commands.session().manualConfig(), 0);
  commands.live().sendLivePulse(&limits, '0', 2800);
  EXPECT_EQ(messages.shown.size(), 1u);
}
