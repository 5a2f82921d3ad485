// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace vantrel {

// The serial devices present on this machine, as the system lists them,
// offered in the port list after the fixed Com1..Com10 entries.
class SerialPortList {
 public:
  struct Port {
    QString name;     // what the port list offers and the program opens
    QString toolTip;  // what the device says it is, and who made it
  };
  // What the system tells of one device.
  struct Found {
    QString name;
    QString description;
    QString manufacturer;
  };

  static QList<Port> present();
  // The entries for the devices found, in the order found.
  static QList<Port> describe(const QList<Found>& found);
};

}  // namespace vantrel
