// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/live_positioning.h"

#include "link/timer_protocol.h"
#include "ui/commands/port_handle.h"
#include "ui/services/message_box_service.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/main_window.h"

namespace vantrel {

void LivePositioning::sendLivePositions(DataSetPage& page, PortHandle& pagePort, int stabilizer,
                                        int wing, int rudder) {
  if (window_.manualConfig() == 0) {
    return;
  }
  SerialPort* port = pagePort.openPort();
  if (!port) {
    window_.dropManualConfig();
    return;
  }
  page.transferDataSet(TransferDirection::ToRecord);
  if (StartCommand(*port, TimerCommand::ServoPositions, ReplyTimeout::ServoPositions)) {
    WritePositionFrame(*port, static_cast<std::uint8_t>(stabilizer),
                       static_cast<std::uint8_t>(wing), static_cast<std::uint8_t>(rudder));
  }
  pagePort.closePort();
}

void LivePositioning::sendLivePulse(QWidget* owner, std::uint8_t channel, std::uint16_t value) {
  if (window_.manualConfig() == 0) {
    return;
  }
  SerialPort* port = window_.openPort();
  if (!port) {
    window_.dropManualConfig();
    return;
  }
  if (!StartCommand(*port, TimerCommand::ServoPulse, ReplyTimeout::ServoPulse)) {
    window_.closePort();
    MessageBoxService::show(owner, {"Connection Error", MessageIcon::Error});
    return;
  }
  WritePulseFrame(*port, channel, value);
  window_.closePort();
}

}  // namespace vantrel
