/*
 * Collects device paths on systems other than Windows, by-id links first and then ttyUSB and
 * ttyACM nodes, each group sorted by name.
 */
#include "ui/serial_port_list.h"

#include <QDir>

namespace vantrel {

QStringList SerialPortList::present() {
  QStringList ports;
#ifndef _WIN32
  const QDir byId("/dev/serial/by-id");
  // Device nodes are not regular files, so QDir::System is needed to list them.
  for (const QString& name : byId.entryList(QDir::System | QDir::Files, QDir::Name)) {
    ports << byId.filePath(name);
  }
  const QDir dev("/dev");
  for (const QString& name :
       dev.entryList({"ttyUSB*", "ttyACM*"}, QDir::System | QDir::Files, QDir::Name)) {
    ports << dev.filePath(name);
  }
#endif
  return ports;
}

}  // namespace vantrel
