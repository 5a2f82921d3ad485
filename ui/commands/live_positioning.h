// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <cstdint>

#include "ui/commands/box_owner.h"
#include "ui/commands/port_handle.h"

class QWidget;

namespace vantrel {

class EditSession;
class SettingsStore;

// Manual Config from its tick to its untick: while it is ticked, the servos
// follow what is being edited, a page's position rows and step cells, and
// the limit trackbars. Each step is a whole exchange of its own, from
// opening the port to closing it.
class LivePositioning {
 public:
  // `port` is the window's handle, for the switch and the limit previews.
  LivePositioning(EditSession& session, PortHandle& port, SettingsStore& settings)
      : session_(session), port_(port), pagePort_(settings, page_) {}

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
  void timerSilent(QWidget* owner, const QString& detail);

  void tellManualConfigOff();

  EditSession& session_;
  PortHandle& port_;
  BoxOwner page_;  // the page whose step is being sent
  PortHandle pagePort_;
};

}  // namespace vantrel
