// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <chrono>

namespace vantrel {

class ConfigurationModel;
class EditSession;
class ScriptChart;

// A chart's play on the servos: while its switch is ticked and Manual
// Config is on, each step the play reaches is sent as the step's three
// positions, and nothing else. Any edit, a command, Manual Config going off
// (as it does when an exchange fails) or the switch going off stops the
// play, leaving the servos where the last step sent put them.
class ServoPlay : public QObject {
  Q_OBJECT

 public:
  ServoPlay(ScriptChart& chart, EditSession& session, ConfigurationModel& model, QObject* parent);

  // Before anything else goes to the timer, and when the window closes.
  void stop();

 signals:
  // To leave at `at`: the step is told LivePositioning::LeadTime ahead.
  void positionsDue(int stabilizer, int wing, int rudder, std::chrono::steady_clock::time_point at);

 private:
  bool moving() const;
  void send(int step, bool passedOver);

  ScriptChart& chart_;
  EditSession& session_;
  bool sending_ = false;
};

}  // namespace vantrel
