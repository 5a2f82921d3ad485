// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/serial_port_list.h"

#ifdef Q_OS_WIN
#include <QSerialPortInfo>
#endif

#include "link/port_listing.h"
#include "ui/services/translated_text.h"

namespace vantrel {

namespace {

SerialPortList::Port Offered(const PortEntry& entry) {
  return {QString::fromStdString(entry.name), translatedText(entry.listed())};
}

#ifdef Q_OS_WIN
std::string HexId(quint16 id) {
  return QString("%1").arg(id, 4, 16, QChar('0')).toStdString();
}
#endif

}  // namespace

#ifdef Q_OS_WIN
// The system's own list has the adapters' words on Windows; they are listed
// as the command-line tool lists a port.
QList<SerialPortList::Port> SerialPortList::present() {
  QList<Port> ports;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    PortEntry entry;
    entry.name = entry.device = info.portName().toStdString();
    entry.product = info.description().toStdString();
    if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
      entry.vendorId = HexId(info.vendorIdentifier());
      entry.productId = HexId(info.productIdentifier());
    }
    entry.serial = info.serialNumber().toStdString();
    ports.append(Offered(entry));
  }
  return ports;
}
#else
// The command-line tool lists the same ports in the same words.
QList<SerialPortList::Port> SerialPortList::present() {
  QList<Port> ports;
  for (const PortEntry& entry : PresentPorts()) {
    ports.append(Offered(entry));
  }
  return ports;
}
#endif

}  // namespace vantrel
