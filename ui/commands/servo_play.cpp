// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/servo_play.h"

#include <QScopedValueRollback>
#include <algorithm>

#include "ui/commands/live_positioning.h"
#include "ui/model/configuration_model.h"
#include "ui/model/edit_session.h"
#include "ui/widgets/script_chart.h"

namespace vantrel {

ServoPlay::ServoPlay(ScriptChart& chart, EditSession& session, ConfigurationModel& model,
                     QObject* parent)
    : QObject(parent), chart_(chart), session_(session) {
  connect(&chart_.player(), &ScriptPlayer::stepReached, this, &ServoPlay::send);
  connect(&chart_, &ScriptChart::movesServosChanged, this, [this](bool on) {
    chart_.player().setLead(on ? LivePositioning::LeadTime : std::chrono::milliseconds(0));
    if (!on) {
      chart_.player().stop();
    }
  });
  connect(&session_, &EditSession::manualConfigChanged, this, [this](int state) {
    if (state == 0) {
      stop();
    }
  });
  connect(&model, &ConfigurationModel::pendingEditsWanted, this, &ServoPlay::stop);
  connect(&model, &ConfigurationModel::changed, this, &ServoPlay::stop);
}

void ServoPlay::stop() {
  if (chart_.movesServos()) {
    chart_.player().stop();
  }
}

bool ServoPlay::moving() const {
  return chart_.movesServos() && session_.manualConfig() != 0;
}

// A step that comes due while the one before is still being sent, from a
// box the send shows, means the timer cannot follow: the play ends there.
// A step that could no longer leave in the first half of its time, as when
// the send before took longer than a step lasts, is left out rather than
// sent late; the last one goes all the same, for the servos to end where
// the script does.
void ServoPlay::send(int step, bool passedOver) {
  ScriptPlayer& player = chart_.player();
  if (!moving() || player.state() != ScriptPlayer::State::Playing) {
    return;
  }
  if (sending_) {
    player.stop();
    return;
  }
  const auto at = player.plannedAt(step);
  const bool last = step >= chart_.script().lastFilledStep();
  const auto leaving = std::max(at, player.now() + LivePositioning::LeadTime);
  const bool tooLate = !last && leaving > at + (player.plannedAt(step + 1) - at) / 2;
  if (passedOver || tooLate) {
    player.setNotice(tr("some steps were too short to send"));
  }
  if (tooLate) {
    return;
  }
  const QScopedValueRollback guard(sending_, true);
  const StepScript& script = chart_.script();
  emit positionsDue(script.value(step, StepColumn::Stabilizer),
                    script.value(step, StepColumn::Wing), script.value(step, StepColumn::Rudder),
                    at);
}

}  // namespace vantrel
