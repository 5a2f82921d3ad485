// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/serial_port_list.h"

#include <QSerialPortInfo>
#include <QStringList>

namespace vantrel {

QList<SerialPortList::Port> SerialPortList::present() {
  QList<Port> ports;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    QStringList about;
    for (const QString& part : {info.description(), info.manufacturer()}) {
      if (!part.isEmpty()) {
        about << part;
      }
    }
    ports.append({info.portName(), about.join(", ")});
  }
  return ports;
}

}  // namespace vantrel
