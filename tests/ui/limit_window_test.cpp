// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/limit_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "config/memory_settings_store.h"
#include "config/stored_settings.h"
#include "limit_window_fixture.h"
#include "message_recorder.h"
#include "sim/simulated_timer.h"
#include "ui/windows/main_window.h"
#include "widget_finder.h"
#include "window_with_timer.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

struct StoredLimits {
  const char* name;
  std::uint16_t lower;
  std::uint16_t span;
  int lowerPosition;
  int upperPosition;
  const char* lowerText;
  const char* upperText;
  std::uint16_t writtenLower;
  std::uint16_t writtenSpan;
};

void PrintTo(const StoredLimits& limits, std::ostream* out) {
  *out << limits.name;
}

class StoredLimitsTest : public LimitWindowTest,
                         public ::testing::WithParamInterface<StoredLimits> {};

// How the window is used before it closes, and whether that leaves the
// main window with changes to save.
struct Closing {
  const char* name;
  bool timerAnswers;
  std::vector<QString> buttons;
  bool unsavedChanges;
};

void PrintTo(const Closing& closing, std::ostream* out) {
  *out << closing.name;
}

class ClosingTest : public LimitWindowTest, public ::testing::WithParamInterface<Closing> {};

}  // namespace

// The limits the other two servos hold meanwhile, each shown exactly as
// stored: a window that took one servo's limits for another's shows these
// where the row's belong, or the row's where these belong.
const StoredLimits OtherLimits[] = {{"Other", 3000, 5000, 5, 20, " 0.75", " 2.00", 3000, 5000},
                                    {"Another", 3600, 4800, 20, 30, " 0.90", " 2.10", 3600, 4800}};

TEST_P(StoredLimitsTest, OpenAsTheTrackbarsCanShowThemAndOkWritesThatBack) {
  for (const Servo tested : AllServos) {
    SCOPED_TRACE("the row's limits on the " + servoName(tested).toStdString());
    std::array<const StoredLimits*, ServoCount> held{};
    std::size_t other = 0;
    for (const Servo servo : AllServos) {
      held[static_cast<std::size_t>(servo)] = servo == tested ? &GetParam() : &OtherLimits[other++];
    }
    for (const Servo servo : AllServos) {
      const StoredLimits& stored = *held[static_cast<std::size_t>(servo)];
      setLimits(servo, stored.lower, stored.span);
    }
    messages_.shown.clear();
    open();
    // A limit the trackbars show otherwise than it is stored is named once
    // the window is up, before OK could store it unseen.
    QCoreApplication::processEvents();
    const StoredLimits& mine = GetParam();
    if (mine.lower != mine.writtenLower ||
        mine.lower + mine.span != mine.writtenLower + mine.writtenSpan) {
      ASSERT_EQ(messages_.texts().size(), 1u);
      EXPECT_TRUE(messages_.texts()[0].startsWith("Brought into range: " + servoName(tested)))
          << messages_.texts()[0].toStdString();
    } else {
      EXPECT_TRUE(messages_.shown.empty());
    }
    for (const Servo servo : AllServos) {
      SCOPED_TRACE(servoName(servo).toStdString());
      const StoredLimits& stored = *held[static_cast<std::size_t>(servo)];
      EXPECT_EQ(slider(servoName(servo) + " lower limit")->value(), stored.lowerPosition);
      EXPECT_EQ(slider(servoName(servo) + " upper limit")->value(), stored.upperPosition);
      EXPECT_EQ(text(servoName(servo) + " lower limit"), stored.lowerText);
      EXPECT_EQ(text(servoName(servo) + " upper limit"), stored.upperText);
    }
    click("OK");
    EXPECT_EQ(limits_->result(), QDialog::Accepted);
    for (const Servo servo : AllServos) {
      SCOPED_TRACE(servoName(servo).toStdString());
      const StoredLimits& stored = *held[static_cast<std::size_t>(servo)];
      EXPECT_EQ(lower(servo), stored.writtenLower);
      EXPECT_EQ(span(servo), stored.writtenSpan);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    LimitWindow, StoredLimitsTest,
    ::testing::Values(
        StoredLimits{"Defaults", 2800, 6400, 0, 50, " 0.70", " 2.30", 2800, 6400},
        StoredLimits{"AllZero", 0, 0, 0, 0, " 0.70", " 1.80", 2800, 4400},
        StoredLimits{"LowerOffTheGrid", 2839, 6400, 0, 50, " 0.70", " 2.30", 2800, 6400},
        StoredLimits{"LowerBelowRange", 1000, 7000, 0, 20, " 0.70", " 2.00", 2800, 5200},
        StoredLimits{"LowerAboveRange", 5000, 3000, 50, 20, " 1.20", " 2.00", 4800, 3200},
        StoredLimits{"UpperOffTheGrid", 2800, 5439, 0, 25, " 0.70", " 2.05", 2800, 5400},
        StoredLimits{"UpperBelowRange", 3000, 1000, 5, 0, " 0.75", " 1.80", 3000, 4200},
        StoredLimits{"UpperPast16Bits", 4000, 62000, 30, 50, " 1.00", " 2.30", 4000, 5200},
        StoredLimits{"Largest", 65535, 65535, 50, 50, " 1.20", " 2.30", 4800, 4400}),
    [](const ::testing::TestParamInfo<StoredLimits>& info) { return info.param.name; });

TEST_F(LimitWindowTest, EachServoOpensOnItsOwnLimits) {
  setLimits(Servo::Stabilizer, 3000, 5000);
  setLimits(Servo::Wing, 3600, 4800);
  setLimits(Servo::Rudder, 4800, 4400);
  open();
  EXPECT_EQ(text("Stabilizer lower limit"), " 0.75");
  EXPECT_EQ(text("Stabilizer upper limit"), " 2.00");
  EXPECT_EQ(text("Wing lower limit"), " 0.90");
  EXPECT_EQ(text("Wing upper limit"), " 2.10");
  EXPECT_EQ(text("Rudder lower limit"), " 1.20");
  EXPECT_EQ(text("Rudder upper limit"), " 2.30");
}

TEST_F(LimitWindowTest, TheStabilizersUpperLimitAt25Shows205AndOkStoresItsSpan) {
  open();
  QSlider* upper = slider("Stabilizer upper limit");
  for (const Qt::Key key : {Qt::Key_Home, Qt::Key_PageUp, Qt::Key_PageUp}) {
    QTest::keyClick(upper, key);
  }
  for (int step = 0; step < 5; ++step) {
    QTest::keyClick(upper, Qt::Key_Right);
  }
  EXPECT_EQ(upper->value(), 25);
  EXPECT_EQ(text("Stabilizer upper limit"), " 2.05");
  QTest::keyClick(upper, Qt::Key_Return);  // OK is the default button
  EXPECT_EQ(limits_->result(), QDialog::Accepted);
  EXPECT_EQ(lower(Servo::Stabilizer), 2800);
  EXPECT_EQ(span(Servo::Stabilizer), 5400);
}

TEST_F(LimitWindowTest, ProgramThenCancelKeepsWhatWasProgrammed) {
  TimerImage eeprom;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    eeprom.setByte(i, 0xA5);
  }
  timer_.setEeprom(eeprom);
  const TimerImage before = imageOf(*commands_);
  open();
  for (int step = 0; step < 3; ++step) {
    QTest::keyClick(slider("Stabilizer lower limit"), Qt::Key_Right);
  }
  QTest::keyClick(slider("Rudder upper limit"), Qt::Key_Home);
  click("Program");
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Program compleeted"});

  QTest::keyClick(slider("Wing upper limit"), Qt::Key_Home);  // not programmed
  click("Cancel");
  EXPECT_EQ(limits_->result(), QDialog::Rejected);

  TimerImage expected = before;
  expected.setWord(TimerImage::lowerPulseLimitOffset(Servo::Stabilizer), 2920);
  expected.setWord(TimerImage::pulseSpanOffset(Servo::Stabilizer), 6280);
  expected.setWord(TimerImage::pulseSpanOffset(Servo::Rudder), 4400);
  EXPECT_EQ(imageOf(*commands_), expected);

  std::copy_n(expected.limitsBlock().begin(), ImageOffset::limitsBlockLength,
              eeprom.limitsBlock().begin());
  EXPECT_TRUE(timer_.waitFor([&] { return timer_.eeprom() == eeprom; }, 3s));
}

TEST_F(LimitWindowTest, ReadShowsTheTimersLimitsAndThenPreviewsThem) {
  TimerImage eeprom;
  eeprom.setWord(TimerImage::lowerPulseLimitOffset(Servo::Stabilizer), 3000);
  eeprom.setWord(TimerImage::pulseSpanOffset(Servo::Stabilizer), 5000);
  eeprom.setWord(TimerImage::lowerPulseLimitOffset(Servo::Wing), 3600);
  eeprom.setWord(TimerImage::pulseSpanOffset(Servo::Wing), 4819);
  eeprom.setWord(TimerImage::lowerPulseLimitOffset(Servo::Rudder), 4800);
  eeprom.setWord(TimerImage::pulseSpanOffset(Servo::Rudder), 4400);
  timer_.setEeprom(eeprom);
  switchManualConfigOn();
  open();
  ASSERT_EQ(pulsesOnceThere(3).size(), 3U);
  std::vector<QString> shownAtCompletion;
  messages_.whileShown = [&](const MessageRecorder::Shown&) {
    shownAtCompletion.push_back(text("Stabilizer lower limit"));
  };
  click("Read");

  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Readout compleeted"});
  EXPECT_EQ(shownAtCompletion, std::vector<QString>{" 0.70"});
  EXPECT_EQ(slider("Stabilizer lower limit")->value(), 5);
  EXPECT_EQ(slider("Stabilizer upper limit")->value(), 20);
  EXPECT_EQ(slider("Wing lower limit")->value(), 20);
  EXPECT_EQ(text("Wing upper limit"), " 2.10");
  EXPECT_EQ(slider("Rudder lower limit")->value(), 50);
  EXPECT_EQ(slider("Rudder upper limit")->value(), 50);
  // The image keeps what was read until OK or Program write the trackbars.
  EXPECT_EQ(span(Servo::Wing), 4819);

  EXPECT_EQ(pulsesOnceThere(6, 3), (std::vector<Pulse>{{'0', 3000}, {'1', 3600}, {'2', 4800}}));
  EXPECT_EQ(timer_.commands(), "aaaraaa");
}

TEST_F(LimitWindowTest, AReadWithoutAnAnswerChangesNothing) {
  TimerImage eeprom;
  timer_.setEeprom(eeprom);
  timer_.setFaults({.noEcho = true});
  const TimerImage before = imageOf(*commands_);
  open();
  QTest::keyClick(slider("Wing upper limit"), Qt::Key_Left);
  click("Read");
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Read Error"});
  EXPECT_EQ(slider("Wing upper limit")->value(), 49);
  EXPECT_EQ(text("Wing upper limit"), " 2.29");
  EXPECT_EQ(slider("Wing lower limit")->value(), 0);
  EXPECT_EQ(imageOf(*commands_), before);
}

TEST_P(ClosingTest, OnlyWhatReachesTheImageIsAChangeToSave) {
  const Closing& closing = GetParam();
  if (!closing.timerAnswers) {
    timer_.setFaults({.noEcho = true});
  }
  open();
  QTest::keyClick(slider("Wing lower limit"), Qt::Key_Right);
  for (const QString& button : closing.buttons) {
    click(button);
  }
  ASSERT_FALSE(limits_->isVisible());
  messages_.shown.clear();
  messages_.answers = {MessageAnswer::No};
  QPushButton* ok = findButton(window_.get(), "OK");
  ASSERT_NE(ok, nullptr);
  ok->click();
  EXPECT_EQ(messages_.texts(),
            closing.unsavedChanges ? std::vector<QString>{"Save Changes"} : std::vector<QString>{});
}

INSTANTIATE_TEST_SUITE_P(
    LimitWindow, ClosingTest,
    ::testing::Values(Closing{"Ok", true, {"OK"}, true}, Closing{"Cancel", true, {"Cancel"}, false},
                      Closing{"ProgramThenCancel", true, {"Program", "Cancel"}, true},
                      Closing{"FailedProgramThenCancel", false, {"Program", "Cancel"}, true},
                      // The timer holds the window's limits: reading them changes nothing.
                      Closing{"ReadThenCancel", true, {"Read", "Cancel"}, false},
                      Closing{"FailedReadThenCancel", false, {"Read", "Cancel"}, false}),
    [](const ::testing::TestParamInfo<Closing>& info) { return info.param.name; });

TEST_F(LimitWindowTest, TheLimitsButtonRunsTheWindowOnTheMainWindowsImage) {
  QPushButton* limitsButton = findButton(window_.get(), "Limits");
  ASSERT_NE(limitsButton, nullptr);
  ASSERT_TRUE(limitsButton->isEnabled());
  QString title;
  bool modal = false;
  QTimer whileRunning;  // dies with the test, whatever the button did
  whileRunning.setSingleShot(true);
  QObject::connect(&whileRunning, &QTimer::timeout, [&] {
    auto* limits = window_->findChild<LimitWindow*>();
    if (limits == nullptr) {
      return;
    }
    title = limits->windowTitle();
    modal = QApplication::activeModalWidget() == limits;
    QTest::keyClick(findByName<QSlider>(limits, "Wing upper limit"), Qt::Key_Home);
    QTest::keyClick(limits, Qt::Key_Return);
  });
  whileRunning.start(0);
  QTest::mouseClick(limitsButton, Qt::LeftButton);
  EXPECT_EQ(title, "Limit Setup");
  EXPECT_TRUE(modal);
  EXPECT_EQ(window_->findChild<LimitWindow*>(), nullptr);
  EXPECT_EQ(span(Servo::Wing), 4400);
}

// Saves a picture of the window beside the test program, so that the form
// can be looked at after a layout change.
TEST_F(LimitWindowTest, EveryControlShowsAboveItsFrameInTabOrder) {
  open();
  std::vector<QString> expected;
  for (const Servo servo : AllServos) {
    for (const char* limit : {" lower limit", " upper limit"}) {
      expected.push_back(servoName(servo) + limit);
      expected.push_back(servoName(servo) + limit + " in ms");
      expected.push_back(servoName(servo) + limit + ", ms");
    }
  }
  for (const QString& name : expected) {
    auto* control = findByName<QWidget>(limits_.get(), name);
    ASSERT_NE(control, nullptr) << name.toStdString();
    EXPECT_EQ(limits_->childAt(control->geometry().center()), control) << name.toStdString();
  }
  expected.insert(expected.end(), {"Cancel", "OK", "Read", "Program"});
  // The fields that only show a limit are no stop of Tab.
  std::erase_if(expected, [](const QString& name) { return name.endsWith(", ms"); });

  std::vector<QString> tabOrder;
  QWidget* first = slider("Stabilizer lower limit");
  QWidget* widget = first;
  do {
    if (widget->focusPolicy() & Qt::TabFocus && widget->isVisibleTo(limits_.get())) {
      tabOrder.push_back(widget->accessibleName());
    }
    widget = widget->nextInFocusChain();
  } while (widget != first);
  EXPECT_EQ(tabOrder, expected);

  const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("limit_window.png");
  ASSERT_TRUE(limits_->grab().save(path)) << path.toStdString();
}

// Tab goes from trackbar to edit and to the buttons, passing the fields
// that only show a limit; each button answers Alt and its letter.
TEST_F(LimitWindowTest, TabPassesThePreviewFieldsAndTheButtonsHaveLetters) {
  open();
  QSlider* first = slider("Stabilizer lower limit");
  limits_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(limits_.get()));
  first->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([first] { return first->hasFocus(); }));
  QStringList visited;
  for (int press = 0; press < 18; ++press) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const auto* field = qobject_cast<QLineEdit*>(focus);
    EXPECT_FALSE(field != nullptr && field->isReadOnly())
        << focus->accessibleName().toStdString() << " " << focus->metaObject()->className();
    visited << focus->accessibleName();
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  for (const char* button : {"Read", "Program", "OK", "Cancel"}) {
    EXPECT_TRUE(visited.contains(button)) << button;
  }
  QTest::keySequence(limits_.get(), QKeySequence("Alt+O"));
  // The letter presses the button as a click does, a moment later.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !limits_->isVisible(); }));
  EXPECT_EQ(limits_->result(), QDialog::Accepted);
}
