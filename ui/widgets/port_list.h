// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <functional>

#include "ui/services/serial_port_list.h"

namespace vantrel {

// The editable list of port names: Com1..Com10 first, then the serial
// devices present, looked up afresh each time the list drops down since
// adapters come and go. The drop-down is as wide as its longest entry and
// shows the port in use in bold; the box shows a name too long for it with
// its middle left out, and the list's tool tip carries the whole name.
class PortList : public QComboBox {
  Q_OBJECT

 public:
  using Source = std::function<QList<SerialPortList::Port>()>;

  explicit PortList(QWidget* parent, Source source = &SerialPortList::present);

  void showPopup() override;

 private:
  void refresh();
  void markPortInUse(const QString& inUse);
  void fitPopupWidth();

  Source source_;
};

}  // namespace vantrel
