// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/live_positioning.h"

#include "link/precise_sleep.h"
#include "link/serial_port.h"
#include "link/timer_protocol.h"
#include "ui/commands/transfer_failure.h"
#include "ui/model/edit_session.h"
#include "ui/services/message_box_service.h"

namespace vantrel {

namespace {

QString silentTimerDetail(const SerialPort& port) {
  const LinkFailure& link = port.lastFailure();
  return transferFailureReason(
      {TransferResult::EchoFailed, 0, 1, port.failureReason(), link, port.portName()});
}

}  // namespace

// Every edit that followed would go unanswered as well: the box comes once,
// and Manual Config is unticked first, so that the focus coming back when
// the box closes sends nothing.
void LivePositioning::timerSilent(QWidget* owner, const QString& detail) {
  session_.setManualConfig(0);
  MessageBoxService::show(owner,
                          {"Connection Error", MessageIcon::Error, MessageButtons::Ok, detail});
}

void LivePositioning::switchManualConfig(bool on) {
  session_.setManualConfig(on ? 1 : 0);
  if (!on) {
    tellManualConfigOff();
  } else if (port_.openPort()) {
    port_.closePort();
  } else {
    session_.setManualConfig(0);
  }
}

void LivePositioning::endManualConfig() {
  if (session_.manualConfig() != 0) {
    session_.setManualConfig(0);
    tellManualConfigOff();
  }
}

void LivePositioning::tellManualConfigOff() {
  if (SerialPort* port = port_.openPort()) {
    SendManualConfigOff(*port);
    port_.closePort();
  }
}

void LivePositioning::sendLivePositions(QWidget* page, int stabilizer, int wing, int rudder,
                                        std::chrono::steady_clock::time_point notBefore) {
  if (session_.manualConfig() == 0) {
    return;
  }
  page_.set(page);
  SerialPort* port = pagePort_.openPort();
  if (!port) {
    session_.setManualConfig(0);
    return;
  }
  // The drain's last read, which finds the line quiet, takes its own
  // length before the command goes.
  SleepPreciselyUntil(notBefore - std::chrono::milliseconds(SerialPort::ReadTimeoutMultiplier));
  if (!StartCommand(*port, TimerCommand::ServoPositions, ReplyTimeout::ServoPositions)) {
    const QString detail = silentTimerDetail(*port);
    pagePort_.closePort();
    timerSilent(page, detail);
    return;
  }
  WritePositionFrame(*port, static_cast<std::uint8_t>(stabilizer), static_cast<std::uint8_t>(wing),
                     static_cast<std::uint8_t>(rudder));
  pagePort_.closePort();
}

void LivePositioning::sendLivePulse(QWidget* owner, std::uint8_t channel, std::uint16_t value) {
  if (session_.manualConfig() == 0) {
    return;
  }
  SerialPort* port = port_.openPort();
  if (!port) {
    session_.setManualConfig(0);
    return;
  }
  if (!StartCommand(*port, TimerCommand::ServoPulse, ReplyTimeout::ServoPulse)) {
    const QString detail = silentTimerDetail(*port);
    port_.closePort();
    timerSilent(owner, detail);
    return;
  }
  WritePulseFrame(*port, channel, value);
  port_.closePort();
}

}  // namespace vantrel
