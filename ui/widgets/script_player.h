// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>

#include "config/step_script.h"

namespace vantrel {

// Walks a hook-release script at its own time, or slower, so that a flyer
// can watch the steps run: the time played so far and the step it is in.
// A step is due from its start time on; a step without delay is passed at
// the same moment as the one after it, and the steps after the last delay
// are due together when the script's time has run out, as the timer walks
// them. Each due step is told when the player reaches it, once, with word
// of any step that was passed over on the way.
class ScriptPlayer : public QObject {
  Q_OBJECT

 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  enum class State { Stopped, Playing, Paused };

  explicit ScriptPlayer(QObject* parent, Clock clock = std::chrono::steady_clock::now);

  // A script that changes while it plays stops the play.
  void setScript(const StepScript& script);
  State state() const { return state_; }
  bool active() const { return state_ != State::Stopped; }

  // From the start, or on from where it was paused; a play that has come
  // to its end starts again.
  void play();
  void pause();
  void stop();
  // Back to the start, playing on if it was playing.
  void rewind();
  // 1, 2 or 4: the script runs at full, half or quarter speed.
  void setSlowdown(int slowdown);
  int slowdown() const { return slowdown_; }
  // A step is told this long before its time, for what must be under way
  // by then; a play from the start then begins this much after it is asked.
  void setLead(std::chrono::microseconds lead);
  // The play's clock, by which its steps are planned.
  std::chrono::steady_clock::time_point now() const { return clock_(); }
  // When `step`'s time falls, by the clock, as the play now runs.
  std::chrono::steady_clock::time_point plannedAt(int step) const;

  // The script's time played so far, in microseconds.
  std::int64_t time() const { return time_; }
  // The step last reached, 0 before the first.
  int step() const { return step_; }
  // Words for the user about this play, empty when there are none.
  const QString& notice() const { return notice_; }
  void setNotice(const QString& notice);

  // Takes the clock's time and tells what came due since the last look; the
  // player's timers run it at every step's start and at the screen's rate.
  void refresh();

 signals:
  // `step` is due; `passedOver` when steps before it were never due on
  // their own.
  void stepReached(int step, bool passedOver);
  // The time, the step or the state changed.
  void changed();

 private:
  std::int64_t startOf(int step) const;
  int dueStep(std::int64_t time) const;
  std::int64_t clockTime() const;
  void anchor(bool fromStart);
  void scheduleNextStep();

  Clock clock_;
  StepScript script_;
  State state_ = State::Stopped;
  int slowdown_ = 1;
  std::chrono::microseconds lead_{0};
  std::chrono::steady_clock::time_point anchorClock_;
  std::int64_t anchorTime_ = 0;
  std::int64_t time_ = 0;
  int step_ = 0;
  QString notice_;
  QTimer frame_;
  QTimer nextStep_;
};

}  // namespace vantrel
