// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <memory>

#include "config/settings_store.h"
#include "link/serial_port.h"
#include "ui/commands/box_owner.h"

namespace vantrel {

// The port handle of a window that talks to the timer. Every exchange opens
// the port named by the stored setting, works, and closes it again before
// its handler returns; nothing stays open between two user actions.
class PortHandle {
  Q_DECLARE_TR_FUNCTIONS(vantrel::PortHandle)

 public:
  PortHandle(SettingsStore& settings, BoxOwner& owner);
  ~PortHandle();

  // Closes a handle still held, then opens the stored port. On failure shows
  // "Port busy or not exist!" (with the system's reason) and gives nullptr.
  SerialPort* openPort();
  void closePort();

  SerialPort* handle() const { return port_.get(); }

 private:
  SettingsStore& settings_;
  const BoxOwner& owner_;
  std::unique_ptr<SerialPort> port_;
};

}  // namespace vantrel
