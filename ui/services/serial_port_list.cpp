// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/serial_port_list.h"

#include <QSerialPortInfo>
#include <QStringList>

namespace vantrel {

// Only this half asks the system; describe() works on plain data and needs no device.
QList<SerialPortList::Port> SerialPortList::present() {
  QList<Found> found;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    found.append({info.portName(), info.description(), info.manufacturer()});
  }
  return describe(found);
}

QList<SerialPortList::Port> SerialPortList::describe(const QList<Found>& found) {
  QList<Port> ports;
  for (const Found& device : found) {
    QStringList about;
    for (const QString& part : {device.description, device.manufacturer}) {
      // Skipping empty parts avoids a stray comma: "Adapter" with no maker gives "Adapter". With
      // both empty, the port is still listed, with an empty tool tip.
      if (!part.isEmpty()) {
        about << part;
      }
    }
    ports.append({device.name, about.join(", ")});
  }
  return ports;
}

}  // namespace vantrel
