#pragma once

#include <QStringList>

namespace vantrel {

// The serial devices present on this machine, offered in the port list after
// the fixed Com1..Com10 entries: USB adapters and by-id links on Linux.
class SerialPortList {
 public:
  static QStringList present();
};

}  // namespace vantrel
