/*
 * Sends servo positions or one pulse value to the timer, but only while the window's manualConfig
 * is non-zero. Each send opens a port, starts its command, writes the frame only if that start
 * succeeded, and closes the port before returning.
 */
#include "ui/live_positioning.h"

#include "link/timer_protocol.h"
#include "ui/c_dlg_tab.h"
#include "ui/c_vantrel_prog_dlg.h"
#include "ui/message_box_service.h"
#include "ui/port_handle.h"

namespace vantrel {

void LivePositioning::SendLivePositions(CDlgTab& page, PortHandle& pagePort, int stabilizer,
                                        int wing, int rudder) {
  if (window_.manualConfig() == 0) {
    return;
  }
  SerialPort* port = pagePort.OpenPort();
  if (!port) {
    return;
  }
  // Runs before the handshake, so the record is updated even when the command fails to start.
  page.TransferDataSet(TransferDirection::ToRecord);
  if (StartCommand(*port, TimerCommand::ServoPositions, ReplyTimeout::ServoPositions)) {
    WritePositionFrame(*port, static_cast<std::uint8_t>(stabilizer),
                       static_cast<std::uint8_t>(wing), static_cast<std::uint8_t>(rudder));
  }
  pagePort.ClosePort();
}

void LivePositioning::SendLivePulse(QWidget* owner, std::uint8_t channel, std::uint16_t value) {
  if (window_.manualConfig() == 0) {
    return;
  }
  SerialPort* port = window_.OpenPort();
  if (!port) {
    return;
  }
  if (!StartCommand(*port, TimerCommand::ServoPulse, ReplyTimeout::ServoPulse)) {
    // Closed first, so the port is not held while the message is shown.
    window_.ClosePort();
    MessageBoxService::show(owner, {"Connection Error", MessageIcon::Error});
    return;
  }
  WritePulseFrame(*port, channel, value);
  window_.ClosePort();
}

}  // namespace vantrel
