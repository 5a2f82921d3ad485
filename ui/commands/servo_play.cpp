// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/servo_play.h"

#include <QScopedValueRollback>

#include "ui/model/configuration_model.h"
#include "ui/model/edit_session.h"
#include "ui/widgets/script_chart.h"

namespace vantrel {

ServoPlay::ServoPlay(ScriptChart& chart, EditSession& session, ConfigurationModel& model,
                     QObject* parent)
    : QObject(parent), chart_(chart), session_(session) {
  connect(&chart_.player(), &ScriptPlayer::stepReached, this, &ServoPlay::send);
  connect(&chart_, &ScriptChart::movesServosChanged, this, [this](bool on) {
    if (!on) {
      chart_.player().stop();
    }
  });
  connect(&session_, &EditSession::manualConfigChanged, this, [this](int state) {
    if (state == 0) {
      stop();
    }
  });
  connect(&session_, &EditSession::finishEditsWanted, this, &ServoPlay::stop);
  connect(&model, &ConfigurationModel::changed, this, &ServoPlay::stop);
  connect(&model, &ConfigurationModel::replaced, this, &ServoPlay::stop);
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
// Steps the play passed over while a send took longer than they last are
// left out, rather than sending each one late.
void ServoPlay::send(int step, bool passedOver) {
  if (!moving() || chart_.player().state() != ScriptPlayer::State::Playing) {
    return;
  }
  if (sending_) {
    chart_.player().stop();
    return;
  }
  if (passedOver) {
    chart_.player().setNotice(tr("some steps were too short to send"));
  }
  const QScopedValueRollback guard(sending_, true);
  const StepScript& script = chart_.script();
  emit positionsDue(script.value(step, StepColumn::Stabilizer),
                    script.value(step, StepColumn::Wing), script.value(step, StepColumn::Rudder));
}

}  // namespace vantrel
