// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/port_handle.h"

#include <QString>

#include "config/stored_settings.h"
#include "ui/commands/transfer_failure.h"
#include "ui/services/message_box_service.h"
#include "ui/services/outside_text.h"
#include "ui/services/translated_text.h"

namespace vantrel {

namespace {

// The system's words stay its own.
QString failureDetail(const std::string& portName, const PortOpenOutcome& outcome) {
  QString detail = outcome.reason.empty()
                       ? outsideText(portName)
                       : onPort(portName, QString::fromStdString(outcome.reason));
  if (!outcome.advice.empty()) {
    detail += "\n" + translatedText(outcome.advice);
  }
  return detail;
}

}  // namespace

PortHandle::PortHandle(SettingsStore& settings, BoxOwner& owner)
    : settings_(settings), owner_(owner) {}

PortHandle::~PortHandle() = default;

SerialPort* PortHandle::openPort() {
  closePort();
  const std::string portName = StoredSettings(settings_).port();
  auto port = std::make_unique<SerialPort>();
  const PortOpenOutcome outcome = port->open(portName);
  if (!outcome.opened) {
    MessageBoxService::show(owner_, {tr("Port busy or not exist!"), MessageIcon::Error,
                                     MessageButtons::Ok, failureDetail(portName, outcome)});
    return nullptr;
  }
  port_ = std::move(port);
  return port_.get();
}

void PortHandle::closePort() {
  if (port_) {
    port_->close();
    port_.reset();
  }
}

}  // namespace vantrel
