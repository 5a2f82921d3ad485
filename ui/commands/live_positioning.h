// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <cstdint>

class QWidget;

namespace vantrel {

class EditSession;
class PortHandle;

// While Manual Config is ticked, the servos follow what is being edited: a
// page's position rows and step cells, and the limit trackbars. Each step is
// a whole exchange of its own, from opening the port to closing it.
class LivePositioning {
 public:
  // `port` is the handle of the limit previews.
  LivePositioning(EditSession& session, PortHandle& port) : session_(session), port_(port) {}

  // A page's row or step, on the page's own port. A port that does not
  // open, or a timer that does not answer (told on `page`), is shown once
  // and unticks Manual Config. The command leaves no earlier than
  // `notBefore`, and on time when the call comes at least LeadTime ahead.
  void sendLivePositions(QWidget* page, PortHandle& pagePort, int stabilizer, int wing, int rudder,
                         std::chrono::steady_clock::time_point notBefore = {});

  // The open, and the quiet that the drain before the command listens for.
  static constexpr std::chrono::milliseconds LeadTime{20};

  // A limit preview; a timer that does not answer
  // gives "Connection Error" on `owner`; either that or a port that does not
  // open unticks Manual Config.
  void sendLivePulse(QWidget* owner, std::uint8_t channel, std::uint16_t value);

 private:
  void timerSilent(QWidget* owner, const QString& detail);

  EditSession& session_;
  PortHandle& port_;
};

}  // namespace vantrel
