// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace vantrel {

class DataSetPage;
class MainWindow;
class PortHandle;

// While Manual Config is ticked, the servos follow what is being edited: a
// page's position rows and step cells, and the limit trackbars. Each step is
// a whole exchange of its own, from opening the port to closing it.
class LivePositioning {
 public:
  explicit LivePositioning(MainWindow& window) : window_(window) {}

  // A page's row or step, on the page's own port; the page is stored into
  // its record first. A port that does not open, or a timer that does not
  // answer, is shown once and unticks Manual Config.
  void sendLivePositions(DataSetPage& page, PortHandle& pagePort, int stabilizer, int wing,
                         int rudder);

  // A limit preview on the main window's port; a timer that does not answer
  // gives "Connection Error" on `owner`; either that or a port that does not
  // open unticks Manual Config.
  void sendLivePulse(QWidget* owner, std::uint8_t channel, std::uint16_t value);

 private:
  void timerSilent(QWidget* owner, const QString& detail);

  MainWindow& window_;
};

}  // namespace vantrel
