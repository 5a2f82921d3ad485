// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/script_player.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// The cursor moves once for every picture the screen shows.
int frameInterval() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double rate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
  return std::max(1, static_cast<int>(1000.0 / rate));
}

}  // namespace

ScriptPlayer::ScriptPlayer(QObject* parent, Clock clock)
    : QObject(parent), clock_(std::move(clock)) {
  frame_.setInterval(frameInterval());
  connect(&frame_, &QTimer::timeout, this, &ScriptPlayer::refresh);
  nextStep_.setSingleShot(true);
  nextStep_.setTimerType(Qt::PreciseTimer);
  connect(&nextStep_, &QTimer::timeout, this, &ScriptPlayer::refresh);
}

void ScriptPlayer::setScript(const StepScript& script) {
  if (script == script_) {
    return;
  }
  stop();
  script_ = script;
}

void ScriptPlayer::play() {
  if (state_ == State::Playing) {
    return;
  }
  const bool fromStart = state_ == State::Stopped || time_ >= startOf(script_.lastFilledStep());
  if (fromStart) {
    time_ = 0;
    step_ = 0;
    notice_.clear();
  }
  state_ = State::Playing;
  anchor(fromStart);
  frame_.start();
  refresh();
}

void ScriptPlayer::pause() {
  if (state_ != State::Playing) {
    return;
  }
  time_ = std::max<std::int64_t>(0, clockTime());
  state_ = State::Paused;
  frame_.stop();
  nextStep_.stop();
  emit changed();
}

void ScriptPlayer::stop() {
  if (state_ == State::Stopped) {
    return;
  }
  state_ = State::Stopped;
  frame_.stop();
  nextStep_.stop();
  emit changed();
}

void ScriptPlayer::rewind() {
  if (!active()) {
    return;
  }
  time_ = 0;
  step_ = 0;
  anchor(state_ == State::Playing);
  if (state_ == State::Paused) {
    emit changed();
    return;
  }
  refresh();
}

void ScriptPlayer::setSlowdown(int slowdown) {
  if (state_ == State::Playing) {
    time_ = std::max<std::int64_t>(0, clockTime());
  }
  slowdown_ = slowdown;
  anchor(false);
  if (state_ == State::Playing) {
    scheduleNextStep();
  }
}

void ScriptPlayer::setLead(std::chrono::microseconds lead) {
  lead_ = lead;
}

std::chrono::steady_clock::time_point ScriptPlayer::plannedAt(int step) const {
  return anchorClock_ + std::chrono::microseconds((startOf(step) - anchorTime_) * slowdown_);
}

void ScriptPlayer::setNotice(const QString& notice) {
  if (notice != notice_) {
    notice_ = notice;
    emit changed();
  }
}

// The last step is held once it is reached: the play pauses at the end.
void ScriptPlayer::refresh() {
  if (state_ != State::Playing) {
    return;
  }
  const std::int64_t end = startOf(script_.lastFilledStep());
  const std::int64_t now = clockTime();
  time_ = std::clamp<std::int64_t>(now, 0, end);
  const int due = dueStep(now + lead_.count() / slowdown_);
  if (due != step_) {
    const bool passedOver = due > step_ + 1;
    step_ = due;
    emit stepReached(due, passedOver);
  }
  // A handler of the step may have stopped the play.
  if (state_ != State::Playing) {
    return;
  }
  if (time_ >= end) {
    state_ = State::Paused;
    frame_.stop();
    nextStep_.stop();
  } else {
    scheduleNextStep();
  }
  emit changed();
}

// The times as the "whole" column shows them, to the millisecond: every
// delay is a whole number of 20 ms ticks.
std::int64_t ScriptPlayer::startOf(int step) const {
  return std::llround(static_cast<double>(script_.startTime(step)) * 1000.0) * 1000;
}

int ScriptPlayer::dueStep(std::int64_t time) const {
  int due = 1;
  for (int step = 2; step <= script_.lastFilledStep() && startOf(step) <= time; ++step) {
    due = step;
  }
  return due;
}

std::int64_t ScriptPlayer::clockTime() const {
  const auto real =
      std::chrono::duration_cast<std::chrono::microseconds>(clock_() - anchorClock_).count();
  return anchorTime_ + real / slowdown_;
}

void ScriptPlayer::anchor(bool fromStart) {
  anchorClock_ = clock_() + (fromStart ? lead_ : std::chrono::microseconds(0));
  anchorTime_ = time_;
}

// Woken when the next step is to be told, to the millisecond but never
// before it; the play's frames see it to its end.
void ScriptPlayer::scheduleNextStep() {
  const int next = step_ + 1;
  if (next > script_.lastFilledStep()) {
    nextStep_.stop();
    return;
  }
  const auto wait =
      std::chrono::duration_cast<std::chrono::microseconds>(plannedAt(next) - lead_ - clock_());
  nextStep_.start(static_cast<int>(std::max<std::int64_t>(0, (wait.count() + 999) / 1000)));
}

}  // namespace vantrel
