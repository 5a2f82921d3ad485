#include "ui/windows/limit_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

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

constexpr std::array<Servo, ServoCount> AllServos{Servo::Stabilizer, Servo::Wing, Servo::Rudder};
const char* const ServoNames[] = {"Stabilizer", "Wing", "Rudder"};

QString servoName(Servo servo) {
  return ServoNames[static_cast<int>(servo)];
}

// One servo pulse frame as the timer received it.
struct Pulse {
  char channel;
  std::uint16_t value;
  bool operator==(const Pulse&) const = default;
};

void PrintTo(const Pulse& pulse, std::ostream* out) {
  *out << pulse.channel << ':' << pulse.value;
}

class LimitWindowTest : public WindowWithTimer {
 protected:
  void setLimits(Servo servo, std::uint16_t lower, std::uint16_t span) {
    window_->image().setWord(TimerImage::lowerPulseLimitOffset(servo), lower);
    window_->image().setWord(TimerImage::pulseSpanOffset(servo), span);
  }
  std::uint16_t lower(Servo servo) const {
    return window_->image().word(TimerImage::lowerPulseLimitOffset(servo));
  }
  std::uint16_t span(Servo servo) const {
    return window_->image().word(TimerImage::pulseSpanOffset(servo));
  }
  void open() {
    limits_ = std::make_unique<LimitWindow>(window_.get(), &window_->image());
    limits_->show();
    limits_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(limits_.get()));
  }
  QSlider* slider(const QString& name) const {
    auto* found = findByName<QSlider>(limits_.get(), name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  QString text(const QString& sliderName) const {
    auto* found = findByName<QLineEdit>(limits_.get(), sliderName + ", ms");
    EXPECT_NE(found, nullptr) << sliderName.toStdString();
    return found ? found->text() : QString();
  }
  void click(const QString& button) const {
    auto* found = findByName<QPushButton>(limits_.get(), button);
    ASSERT_NE(found, nullptr) << button.toStdString();
    QTest::mouseClick(found, Qt::LeftButton);
  }
  std::vector<Pulse> pulses() const {
    std::vector<Pulse> frames;
    for (const SimulatedExchange& exchange : timer_.exchanges()) {
      if (exchange.command == 'a' && exchange.received.size() == 4) {
        frames.push_back(
            {static_cast<char>(exchange.received[1]),
             static_cast<std::uint16_t>(exchange.received[2] | exchange.received[3] << 8)});
      }
    }
    return frames;
  }
  // The pulses from the `from`th on, once there are `count` of them in all.
  std::vector<Pulse> pulsesOnceThere(std::size_t count, std::size_t from = 0) const {
    timer_.waitFor([&] { return pulses().size() >= count; }, 3s);
    const std::vector<Pulse> all = pulses();
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
  }

  std::unique_ptr<LimitWindow> limits_;
};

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

// Where the arrow, page, Home and End keys take the wing's lower trackbar
// from where the previous key left it.
struct KeyStep {
  Qt::Key key;
  std::uint16_t value;
};

QRect handleOf(const QSlider* slider) {
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = slider->sliderPosition();
  option.sliderValue = slider->value();
  option.singleStep = slider->singleStep();
  option.pageStep = slider->pageStep();
  option.tickPosition = slider->tickPosition();
  return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                         slider);
}

}  // namespace

TEST_P(StoredLimitsTest, OpenAsTheTrackbarsCanShowThemAndOkWritesThatBack) {
  const StoredLimits& stored = GetParam();
  for (const Servo servo : AllServos) {
    setLimits(servo, stored.lower, stored.span);
  }
  open();
  for (const Servo servo : AllServos) {
    SCOPED_TRACE(servoName(servo).toStdString());
    EXPECT_EQ(slider(servoName(servo) + " lower limit")->value(), stored.lowerPosition);
    EXPECT_EQ(slider(servoName(servo) + " upper limit")->value(), stored.upperPosition);
    EXPECT_EQ(text(servoName(servo) + " lower limit"), stored.lowerText);
    EXPECT_EQ(text(servoName(servo) + " upper limit"), stored.upperText);
  }
  click("OK");
  EXPECT_EQ(limits_->result(), QDialog::Accepted);
  for (const Servo servo : AllServos) {
    SCOPED_TRACE(servoName(servo).toStdString());
    EXPECT_EQ(lower(servo), stored.writtenLower);
    EXPECT_EQ(span(servo), stored.writtenSpan);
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

TEST_F(LimitWindowTest, OpeningWithManualConfigPreviewsTheThreeLowerLimits) {
  setLimits(Servo::Stabilizer, 2800, 6400);
  setLimits(Servo::Wing, 3200, 6000);
  setLimits(Servo::Rudder, 4000, 5000);
  switchManualConfigOn();
  open();
  EXPECT_EQ(pulsesOnceThere(3), (std::vector<Pulse>{{'0', 2800}, {'1', 3200}, {'2', 4000}}));
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(LimitWindowTest, WithManualConfigOffNothingIsSent) {
  open();
  QTest::keyClick(slider("Stabilizer lower limit"), Qt::Key_Right);
  QTest::keyClick(slider("Rudder upper limit"), Qt::Key_Left);
  // The first pulses the timer gets are those sent once Manual Config is on.
  switchManualConfigOn();
  QTest::keyClick(slider("Wing lower limit"), Qt::Key_Right);
  EXPECT_EQ(pulsesOnceThere(2), (std::vector<Pulse>{{'1', 2840}, {'1', 2840}}));
}

TEST_F(LimitWindowTest, ATimerThatDoesNotAnswerIsReportedForEveryPreview) {
  switchManualConfigOn();
  timer_.setFaults({.noEcho = true});
  std::vector<bool> windowShown;
  messages_.whileShown = [&](const MessageRecorder::Shown& box) {
    windowShown.push_back(box.parent->isVisible());
  };
  open();
  EXPECT_EQ(messages_.texts(), std::vector<QString>(3, "Connection Error"));
  EXPECT_EQ(windowShown, std::vector<bool>(3, false));
  for (const MessageRecorder::Shown& box : messages_.shown) {
    EXPECT_EQ(box.parent, limits_.get());
    EXPECT_EQ(box.icon, MessageIcon::Error);
  }
  QTest::keyClick(slider("Rudder upper limit"), Qt::Key_Left);
  EXPECT_EQ(messages_.texts(), std::vector<QString>(5, "Connection Error"));
}

TEST_F(LimitWindowTest, EveryKeyAndClickBesideTheThumbPreviewsTwice) {
  switchManualConfigOn();
  open();
  std::size_t sent = pulsesOnceThere(3).size();
  QSlider* wing = slider("Wing lower limit");
  const KeyStep steps[] = {{Qt::Key_Right, 2840},    {Qt::Key_PageUp, 3240}, {Qt::Key_Left, 3200},
                           {Qt::Key_PageDown, 2800}, {Qt::Key_End, 4800},    {Qt::Key_End, 4800},
                           {Qt::Key_Home, 2800},     {Qt::Key_Home, 2800}};
  for (const KeyStep& step : steps) {
    const std::unique_ptr<char[]> keyName(QTest::toString(step.key));  // ours to free
    SCOPED_TRACE(keyName.get());
    QTest::keyClick(wing, step.key);
    EXPECT_EQ(pulsesOnceThere(sent + 2, sent),
              (std::vector<Pulse>{{'1', step.value}, {'1', step.value}}));
    sent += 2;
  }
  // A click right of the thumb moves it a page.
  QTest::mouseClick(wing, Qt::LeftButton, {}, QPoint(wing->width() - 2, wing->height() / 2));
  EXPECT_EQ(wing->value(), 10);
  EXPECT_EQ(pulsesOnceThere(sent + 2, sent), (std::vector<Pulse>{{'1', 3200}, {'1', 3200}}));
}

TEST_F(LimitWindowTest, ALowerTrackbarShowsBothLimitsOfItsServoAndPreviewsTheLowerOne) {
  switchManualConfigOn();
  open();
  const std::size_t sent = pulsesOnceThere(3).size();
  QTest::keyClick(slider("Rudder upper limit"), Qt::Key_Home);
  findByName<QLineEdit>(limits_.get(), "Rudder upper limit, ms")->clear();
  slider("Rudder lower limit")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(text("Rudder lower limit"), " 0.71");
  EXPECT_EQ(text("Rudder upper limit"), " 1.80");
  EXPECT_EQ(pulsesOnceThere(sent + 4, sent),
            (std::vector<Pulse>{{'2', 7200}, {'2', 7200}, {'2', 2840}, {'2', 2840}}));
}

TEST_F(LimitWindowTest, DraggingPreviewsEachMovementAndTheRelease) {
  switchManualConfigOn();
  open();
  const std::size_t sent = pulsesOnceThere(3).size();
  QSlider* upper = slider("Stabilizer upper limit");
  QSignalSpy moved(upper, &QSlider::sliderMoved);
  const QPoint grip = handleOf(upper).center();
  QTest::mousePress(upper, Qt::LeftButton, {}, grip);
  QPoint at = grip;
  for (int step = 0; step < 6; ++step) {
    at -= QPoint(4, 0);
    QTest::mouseMove(upper, at);
  }
  QTest::mouseRelease(upper, Qt::LeftButton, {}, at);
  ASSERT_GE(moved.count(), 2);
  ASSERT_LT(upper->value(), 50);

  std::vector<Pulse> expected;
  for (const QList<QVariant>& movement : moved) {
    expected.push_back({'0', static_cast<std::uint16_t>(7200 + 40 * movement.at(0).toInt())});
  }
  expected.push_back({'0', static_cast<std::uint16_t>(7200 + 40 * upper->value())});
  EXPECT_EQ(pulsesOnceThere(sent + expected.size(), sent), expected);
  EXPECT_EQ(text("Stabilizer upper limit"),
            QString::asprintf("%5.2f", (7200 + 40 * upper->value()) * 0.00025));
}

TEST_F(LimitWindowTest, ProgramThenCancelKeepsWhatWasProgrammed) {
  TimerImage eeprom;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    eeprom.setByte(i, 0xA5);
  }
  timer_.setEeprom(eeprom);
  const TimerImage before = window_->image();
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
  EXPECT_EQ(window_->image(), expected);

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
  std::vector<std::uint8_t> commands;
  for (const SimulatedExchange& exchange : timer_.exchanges()) {
    commands.push_back(exchange.command);
  }
  EXPECT_EQ(commands, (std::vector<std::uint8_t>{'a', 'a', 'a', 'r', 'a', 'a', 'a'}));
}

TEST_F(LimitWindowTest, AReadWithoutAnAnswerChangesNothing) {
  TimerImage eeprom;
  timer_.setEeprom(eeprom);
  timer_.setFaults({.noEcho = true});
  const TimerImage before = window_->image();
  open();
  QTest::keyClick(slider("Wing upper limit"), Qt::Key_Left);
  click("Read");
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Read Error"});
  EXPECT_EQ(slider("Wing upper limit")->value(), 49);
  EXPECT_EQ(text("Wing upper limit"), " 2.29");
  EXPECT_EQ(slider("Wing lower limit")->value(), 0);
  EXPECT_EQ(window_->image(), before);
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
  for (QPushButton* button : window_->findChildren<QPushButton*>()) {
    if (button->text() == "OK") {
      button->click();
    }
  }
  EXPECT_EQ(messages_.texts(),
            closing.unsavedChanges ? std::vector<QString>{"Save Changes"} : std::vector<QString>{});
}

INSTANTIATE_TEST_SUITE_P(
    LimitWindow, ClosingTest,
    ::testing::Values(Closing{"Ok", true, {"OK"}, true}, Closing{"Cancel", true, {"Cancel"}, false},
                      Closing{"ProgramThenCancel", true, {"Program", "Cancel"}, true},
                      Closing{"FailedProgramThenCancel", false, {"Program", "Cancel"}, true},
                      Closing{"ReadThenCancel", true, {"Read", "Cancel"}, true},
                      Closing{"FailedReadThenCancel", false, {"Read", "Cancel"}, false}),
    [](const ::testing::TestParamInfo<Closing>& info) { return info.param.name; });

TEST_F(LimitWindowTest, TheLimitsButtonRunsTheWindowOnTheMainWindowsImage) {
  QPushButton* limitsButton = nullptr;
  for (QPushButton* button : window_->findChildren<QPushButton*>()) {
    if (button->text() == "Limits") {
      limitsButton = button;
    }
  }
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
      expected.push_back(servoName(servo) + limit + ", ms");
    }
  }
  for (const QString& name : expected) {
    auto* control = findByName<QWidget>(limits_.get(), name);
    ASSERT_NE(control, nullptr) << name.toStdString();
    EXPECT_EQ(limits_->childAt(control->geometry().center()), control) << name.toStdString();
  }
  expected.insert(expected.end(), {"Cancel", "OK", "Read", "Program"});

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
