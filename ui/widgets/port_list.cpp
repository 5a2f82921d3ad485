// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/port_list.h"

#include <QAbstractItemView>
#include <QFont>
#include <QFontMetrics>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "ui/widgets/eliding_line_edit.h"

namespace vantrel {

namespace {

constexpr int FixedPorts = 10;

}  // namespace

PortList::PortList(QWidget* parent, Source source) : QComboBox(parent), source_(std::move(source)) {
  setEditable(true);
  setLineEdit(new ElidingLineEdit(this));
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, &QComboBox::editTextChanged, this, &QWidget::setToolTip);
  for (int port = 1; port <= FixedPorts; ++port) {
    addItem(QString::asprintf("Com%d", port));
  }
  refresh();
}

void PortList::showPopup() {
  refresh();
  QComboBox::showPopup();
}

// The text being typed or chosen stays as it is while the entries change.
void PortList::refresh() {
  const QString text = currentText();
  const QSignalBlocker quiet(this);
  while (count() > FixedPorts) {
    removeItem(count() - 1);
  }
  for (int index = 0; index < count(); ++index) {
    setItemData(index, QVariant(), Qt::ToolTipRole);
  }
  for (const SerialPortList::Port& port : source_()) {
    // A system that names its ports COM1.. already has them among the first.
    int index = findText(port.name, Qt::MatchFixedString);
    if (index < 0) {
      addItem(port.name);
      index = count() - 1;
    }
    setItemData(index, port.toolTip, Qt::ToolTipRole);
  }
  // Marking first: a change to the entry shown puts its text in the box.
  markPortInUse(text);
  setEditText(text);
  fitPopupWidth();
}

// The port in use is the one the box names, in any case, as a port opens.
void PortList::markPortInUse(const QString& inUse) {
  for (int index = 0; index < count(); ++index) {
    QFont font = view()->font();
    font.setBold(itemText(index).compare(inUse, Qt::CaseInsensitive) == 0);
    setItemData(index, font, Qt::FontRole);
  }
}

void PortList::fitPopupWidth() {
  const QFontMetrics metrics(view()->font());
  int widest = 0;
  for (int index = 0; index < count(); ++index) {
    widest = std::max(widest, metrics.horizontalAdvance(itemText(index)));
  }
  const int margins =
      4 * metrics.averageCharWidth() + view()->verticalScrollBar()->sizeHint().width();
  view()->setMinimumWidth(widest + margins);
}

}  // namespace vantrel
