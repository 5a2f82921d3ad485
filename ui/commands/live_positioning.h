// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QString>
#include <chrono>
#include <cstdint>

#include "ui/commands/box_owner.h"
#include "ui/commands/port_handle.h"

class QWidget;

namespace vantrel {

class ConfigurationChange;
class ConfigurationModel;
class EditSession;
class SettingsStore;

// Manual Config from its tick to its untick: while it is ticked, the servos
// follow what is being edited, a page's position rows and step cells, and
// the limit trackbars, and a step of the history undone or redone moves
// them as the edit that made it did. Each step is a whole exchange of its
// own, from opening the port to closing it.
class LivePositioning {
 public:
  // `port` is the window's handle, for the switch and the limit previews;
  // the boxes of a step from the history open over `owner`.
  LivePositioning(ConfigurationModel& model, EditSession& session, PortHandle& port,
                  SettingsStore& settings, const BoxOwner& owner);
  ~LivePositioning();
  LivePositioning(const LivePositioning&) = delete;
  LivePositioning& operator=(const LivePositioning&) = delete;

  // Ticking tries the port, so that a missing timer shows at once and
  // leaves the box unticked; unticking tells the timer ("Z") to leave
  // manual configuration.
  void switchManualConfig(bool on);
  // Leaving the program with Manual Config ticked ends it as unticking
  // does; the servos would otherwise stay at the last position sent.
  void endManualConfig();

  // A page's row or step. A port that does not open, or a timer that does
  // not answer, is told over `page`, once, and unticks Manual Config. The
  // command leaves no earlier than `notBefore`, and on time when the call
  // comes at least LeadTime ahead.
  void sendLivePositions(QWidget* page, int stabilizer, int wing, int rudder,
                         std::chrono::steady_clock::time_point notBefore = {});

  // The open, and the quiet that the drain before the command listens for.
  static constexpr std::chrono::milliseconds LeadTime{20};

  // A limit preview; a timer that does not answer
  // gives "Connection Error" on `owner`; either that or a port that does not
  // open unticks Manual Config.
  void sendLivePulse(QWidget* owner, std::uint8_t channel, std::uint16_t value);

 private:
  void followHistory(const ConfigurationChange& change);
  void timerSilent(QWidget* owner, const QString& detail);

  void tellManualConfigOff();

  ConfigurationModel& model_;
  EditSession& session_;
  PortHandle& port_;
  const BoxOwner& owner_;
  BoxOwner page_;  // the page whose step is being sent
  PortHandle pagePort_;
  QMetaObject::Connection following_;
};

}  // namespace vantrel
