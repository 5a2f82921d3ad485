// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/live_positioning.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "config/data_set_record.h"
#include "config/image_field.h"
#include "link/precise_sleep.h"
#include "link/serial_port.h"
#include "link/timer_protocol.h"
#include "ui/commands/transfer_failure.h"
#include "ui/commands/transfer_words.h"
#include "ui/model/configuration_model.h"
#include "ui/model/edit_session.h"
#include "ui/services/message_box_service.h"

namespace vantrel {

namespace {

// Sends one set of servo positions or one pulse to the timer as a whole exchange: start the
// command, write its frame once the timer has answered, close the port. Both senders share the
// session's Manual Config value and return before touching a port while it is zero. A port that
// does not open or a command left unanswered sets it to zero, so the edits that follow send
// nothing.
QString silentTimerDetail(const SerialPort& port) {
  const LinkFailure& link = port.lastFailure();
  return transferFailureReason(
      {TransferResult::EchoFailed, 0, 1, port.failureReason(), link, port.portName()});
}

using Positions = std::array<int, ServoCount>;

// Where a change put the servos, when it moved positions of one row of a
// data set page or of one step of its script and nothing else, as an edit
// of a row's or a step's position does.
std::optional<Positions> movedPositions(const ConfigurationChange& change, TimerImage image) {
  const std::vector<const ImageField*>& fields = change.fields();
  const ImageField& first = *fields.front();
  if (first.dataSet() == 0 ||
      !std::all_of(fields.begin(), fields.end(), [&first](const ImageField* field) {
        return field->kind() == ImageField::Kind::Position && field->dataSet() == first.dataSet() &&
               field->step() == first.step() && field->caption() == first.caption();
      })) {
    return std::nullopt;
  }
  const DataSetRecord record = image.dataSet(first.dataSet());
  const std::size_t row = first.offset() - TimerImage::dataSetOffset(first.dataSet()) -
                          static_cast<std::size_t>(first.servo().value_or(Servo::Stabilizer));
  Positions positions{};
  for (int servo = 0; servo < ServoCount; ++servo) {
    positions[static_cast<std::size_t>(servo)] =
        first.step() != 0 ? record.stepValue(first.step(), static_cast<StepColumn>(servo))
                          : record.servoValue(row, static_cast<Servo>(servo));
  }
  return positions;
}

}  // namespace

LivePositioning::LivePositioning(ConfigurationModel& model, EditSession& session, PortHandle& port,
                                 SettingsStore& settings, const BoxOwner& owner)
    : model_(model), session_(session), port_(port), owner_(owner), pagePort_(settings, page_) {
  following_ =
      QObject::connect(&model_, &ConfigurationModel::changed,
                       [this](const ConfigurationChange& change) { followHistory(change); });
}

LivePositioning::~LivePositioning() {
  QObject::disconnect(following_);
}

// The servos follow a position undone or redone as they followed its edit.
void LivePositioning::followHistory(const ConfigurationChange& change) {
  if (change.origin() != ChangeOrigin::History || change.empty() || session_.manualConfig() == 0) {
    return;
  }
  if (const std::optional<Positions> moved = movedPositions(change, model_.image())) {
    sendLivePositions(owner_, (*moved)[0], (*moved)[1], (*moved)[2]);
  }
}

// Every edit that followed would go unanswered as well: the box comes once,
// and Manual Config is unticked first, so that the focus coming back when
// the box closes sends nothing.
void LivePositioning::timerSilent(QWidget* owner, const QString& detail) {
  session_.setManualConfig(0);
  MessageBoxService::show(
      owner, {TransferWords::connectionError(), MessageIcon::Error, MessageButtons::Ok, detail});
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
