// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QTimer>
#include <functional>

#include "ui/services/serial_port_list.h"

namespace vantrel {

class PortListModel;

// The editable list of ports: those present first, each with what the
// system knows of it, then (on Windows) Com1..Com10, then the port in use
// when it is none of these ("ttyUSB0 — not plugged in"). Picking an entry
// puts the port's name in the box, never its description. Adapters come and
// go: the list looks again about once a second while its window is active,
// and each time it drops down. The drop-down is as wide as its longest
// entry and shows the port in use in bold; the box shows a name too long for
// it with its middle left out, and the list's tool tip carries the whole
// name.
class PortList : public QComboBox {
  Q_OBJECT

 public:
  using Source = std::function<QList<SerialPortList::Port>()>;
  static constexpr int PollMilliseconds = 1000;

  explicit PortList(QWidget* parent, Source source = &SerialPortList::present);

  void showPopup() override;
  // Looks for ports again; the text in the box stays as it is.
  void refresh();
  // The entry whose port name (not what the list shows of it) matches.
  int findPort(const QString& name, Qt::MatchFlags flags = Qt::MatchFixedString) const;

 private:
  void keepText(const QList<SerialPortList::Port>& present, const QString& inUse);
  void fill(const QList<SerialPortList::Port>& present, const QString& inUse);
  void addEntry(const QString& name, const QString& listed);
  void markPortInUse(const QString& inUse);
  void fitPopupWidth();
  void poll();
  bool offers(const QString& name) const;

  Source source_;
  PortListModel* model_;
  QTimer poll_;
  QList<SerialPortList::Port> shown_;
  QString shownInUse_;
};

}  // namespace vantrel
