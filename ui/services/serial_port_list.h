// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace vantrel {

// The serial devices present on this machine, as the system lists them,
// offered first in the port list.
class SerialPortList {
 public:
  struct Port {
    QString name;    // what the port list stores and the program opens
    QString listed;  // what the list shows: the device and what it is
  };

  static QList<Port> present();
};

}  // namespace vantrel
