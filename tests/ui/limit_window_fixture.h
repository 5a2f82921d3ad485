// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "config/timer_image.h"
#include "queued_events.h"
#include "sim/simulated_timer.h"
#include "ui/windows/limit_window.h"
#include "widget_finder.h"
#include "window_with_timer.h"

inline constexpr std::array<vantrel::Servo, vantrel::ServoCount> AllServos{
    vantrel::Servo::Stabilizer, vantrel::Servo::Wing, vantrel::Servo::Rudder};
inline const char* const ServoNames[] = {"Stabilizer", "Wing", "Rudder"};

inline QString servoName(vantrel::Servo servo) {
  return ServoNames[static_cast<int>(servo)];
}

// One servo pulse frame as the timer received it.
using Pulse = vantrel::PulseFrame;

inline void PrintTo(const Pulse& pulse, std::ostream* out) {
  *out << pulse.channel << ':' << pulse.value;
}

class LimitWindowTest : public WindowWithTimer {
 protected:
  void setLimits(vantrel::Servo servo, std::uint16_t lower, std::uint16_t span) {
    vantrel::TimerImage image = imageOf(*commands_);
    image.setWord(vantrel::TimerImage::lowerPulseLimitOffset(servo), lower);
    image.setWord(vantrel::TimerImage::pulseSpanOffset(servo), span);
    loadImage(*commands_, image);
  }
  std::uint16_t lower(vantrel::Servo servo) const {
    return imageOf(*commands_).word(vantrel::TimerImage::lowerPulseLimitOffset(servo));
  }
  std::uint16_t span(vantrel::Servo servo) const {
    return imageOf(*commands_).word(vantrel::TimerImage::pulseSpanOffset(servo));
  }
  void open() {
    limits_ = std::make_unique<vantrel::LimitWindow>(
        vantrel::LimitWindow::Parts{commands_->model(), commands_->transfers(), commands_->live()},
        window_.get());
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
  std::vector<Pulse> pulses() const { return timer_.pulseFrames(); }
  // The pulses from the `from`th on, once there are `count` of them in all
  // and the timer has taken in all that came. A pulse goes out on this
  // thread, in the event that asks for it or in one that event queued: once
  // those have run and the timer is idle, nothing more can follow. The
  // bounds only end a test that fails: a machine under load may take long
  // to send what is asked.
  std::vector<Pulse> pulsesOnceThere(std::size_t count, std::size_t from = 0) const {
    EXPECT_TRUE(QTest::qWaitFor([&] { return pulses().size() >= count; }, Generous))
        << pulses().size() << " of " << count << " pulses";
    EXPECT_TRUE(runQueuedEvents(Generous));
    EXPECT_TRUE(QTest::qWaitFor([&] { return timer_.waitUntilIdle(std::chrono::milliseconds(0)); },
                                Generous));
    const std::vector<Pulse> all = pulses();
    EXPECT_EQ(all.size(), count) << "more was sent than " << count << " pulses";
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
  }

  static constexpr int Generous = 30000;  // milliseconds

  std::unique_ptr<vantrel::LimitWindow> limits_;
};
