// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/serial_port_list.h"

#ifdef Q_OS_WIN
#include <QSerialPortInfo>
#include <QStringList>
#else
#include "link/port_listing.h"
#endif

namespace vantrel {

#ifdef Q_OS_WIN
// The system's own list has the adapters' words on Windows.
QList<SerialPortList::Port> SerialPortList::present() {
  QList<Port> ports;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    QStringList details;
    if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
      details << QString("%1:%2")
                     .arg(info.vendorIdentifier(), 4, 16, QChar('0'))
                     .arg(info.productIdentifier(), 4, 16, QChar('0'));
    }
    if (!info.serialNumber().isEmpty()) {
      details << "serial " + info.serialNumber();
    }
    QString listed = info.portName();
    if (!info.description().isEmpty() || !details.isEmpty()) {
      listed += QString(" \u2014 ") + info.description();
    }
    if (!details.isEmpty()) {
      listed += (info.description().isEmpty() ? "(" : " (") + details.join(", ") + ")";
    }
    ports.append({info.portName(), listed});
  }
  return ports;
}
#else
// The command-line tool lists the same ports in the same words.
QList<SerialPortList::Port> SerialPortList::present() {
  QList<Port> ports;
  for (const PortEntry& entry : PresentPorts()) {
    ports.append({QString::fromStdString(entry.name), QString::fromStdString(entry.listed())});
  }
  return ports;
}
#endif

}  // namespace vantrel
