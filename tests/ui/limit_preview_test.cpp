// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <vector>

#include "limit_window_fixture.h"
#include "message_recorder.h"

// The servo previews of the limit window: while Manual Config is on, each
// movement of a limit trackbar moves its servo to the limit being set.

using namespace vantrel;

namespace {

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

// The first preview the timer does not answer is told, and unticks Manual
// Config: the two that would follow on opening, and the keys after, send
// nothing more.
TEST_F(LimitWindowTest, ATimerThatDoesNotAnswerIsReportedOnceAndUnticksManualConfig) {
  switchManualConfigOn();
  timer_.setFaults({.noEcho = true});
  std::vector<bool> windowShown;
  messages_.whileShown = [&](const MessageRecorder::Shown& box) {
    windowShown.push_back(box.parent->isVisible());
  };
  open();
  EXPECT_EQ(messages_.texts(), std::vector<QString>(1, "Connection Error"));
  EXPECT_EQ(windowShown, std::vector<bool>(1, false));
  EXPECT_EQ(commands_->session().manualConfig(), 0);
  for (const MessageRecorder::Shown& box : messages_.shown) {
    EXPECT_EQ(box.parent, limits_.get());
    EXPECT_EQ(box.icon, MessageIcon::Error);
  }
  QTest::keyClick(slider("Rudder upper limit"), Qt::Key_Left);
  EXPECT_EQ(messages_.texts(), std::vector<QString>(1, "Connection Error"));
  EXPECT_TRUE(timer_.waitUntilIdle(std::chrono::seconds(5)));
  EXPECT_EQ(timer_.exchanges().size(), 1u);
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
  setLimits(Servo::Stabilizer, 2800, 6400);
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
  // On past the groove's left end: the thumb stops at the lowest position.
  at.setX(-20);
  QTest::mouseMove(upper, at);
  QTest::mouseRelease(upper, Qt::LeftButton, {}, at);
  ASSERT_GE(moved.count(), 2);
  EXPECT_EQ(upper->value(), 0);

  // One preview per movement, each further left than the one before, from
  // below the 2.30 ms the thumb started at down to 1.80 ms; then the release
  // previews where the thumb stopped.
  const std::vector<Pulse> previews = pulsesOnceThere(sent + moved.count() + 1, sent);
  ASSERT_EQ(previews.size(), static_cast<std::size_t>(moved.count()) + 1);
  std::uint16_t before = 9200;
  for (std::size_t i = 0; i + 1 < previews.size(); ++i) {
    EXPECT_EQ(previews[i].channel, '0');
    EXPECT_LT(previews[i].value, before) << i;
    EXPECT_GE(previews[i].value, 7200) << i;
    before = previews[i].value;
  }
  EXPECT_EQ(previews[previews.size() - 2], (Pulse{'0', 7200}));
  EXPECT_EQ(previews.back(), (Pulse{'0', 7200}));
  EXPECT_EQ(text("Stabilizer upper limit"), " 1.80");
}
