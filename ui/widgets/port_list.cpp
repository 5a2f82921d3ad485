// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/port_list.h"

#include <QAbstractItemView>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "link/serial_port.h"
#include "ui/widgets/eliding_line_edit.h"
#include "ui/widgets/port_list_model.h"

namespace vantrel {

namespace {

// Windows names its serial ports so; elsewhere a ComN typed or stored is
// kept, but not offered.
#ifdef Q_OS_WIN
constexpr int FixedPorts = 10;
#else
constexpr int FixedPorts = 0;
#endif

bool SamePorts(const QList<SerialPortList::Port>& a, const QList<SerialPortList::Port>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const SerialPortList::Port& x, const SerialPortList::Port& y) {
                      return x.name == y.name && x.listed == y.listed;
                    });
}

// A pseudo-terminal or a path the user typed is there, though no adapter.
bool DeviceIsThere(const QString& name) {
  std::error_code error;
  return std::filesystem::exists(SerialPort::DeviceName(name.toStdString()), error);
}

}  // namespace

PortList::PortList(QWidget* parent, Source source)
    : QComboBox(parent), source_(std::move(source)), model_(new PortListModel(this)) {
  setModel(model_);
  setEditable(true);
  setLineEdit(new ElidingLineEdit(this));
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, &QComboBox::editTextChanged, this, &QWidget::setToolTip);
  connect(&poll_, &QTimer::timeout, this, &PortList::poll);
  poll_.start(PollMilliseconds);
  fill(source_(), QString());
}

void PortList::showPopup() {
  refresh();
  QComboBox::showPopup();
}

// While the user types, the entry of the port in use stays as it was: it
// would follow every key otherwise.
void PortList::poll() {
  if (!isVisible() || !window()->isActiveWindow() || view()->isVisible()) {
    return;
  }
  if (hasFocus()) {
    const QList<SerialPortList::Port> present = source_();
    if (!SamePorts(present, shown_)) {
      keepText(present, shownInUse_);
    }
    return;
  }
  refresh();
}

int PortList::findPort(const QString& name, Qt::MatchFlags flags) const {
  return findData(name, Qt::EditRole, flags);
}

// A port is offered when an entry has its name, or shows its device first.
bool PortList::offers(const QString& name) const {
  for (int index = 0; index < count(); ++index) {
    const QString listed = model_->data(model_->index(index, 0), Qt::DisplayRole).toString();
    if (itemText(index).compare(name, Qt::CaseInsensitive) == 0 ||
        listed.startsWith(name + " \u2014", Qt::CaseInsensitive)) {
      return true;
    }
  }
  return false;
}

// Nothing changes while the ports and the port in use are what they were:
// the entries stay, and so do the cursor and the selection of what is being
// typed.
void PortList::refresh() {
  const QString inUse = currentText();
  const QList<SerialPortList::Port> present = source_();
  if (SamePorts(present, shown_) && inUse.compare(shownInUse_, Qt::CaseInsensitive) == 0) {
    return;
  }
  keepText(present, inUse);
}

void PortList::keepText(const QList<SerialPortList::Port>& present, const QString& inUse) {
  const QString text = currentText();
  const int cursor = lineEdit()->cursorPosition();
  const int selectionStart = lineEdit()->selectionStart();
  const int selectionLength = lineEdit()->selectedText().size();
  {
    const QSignalBlocker quiet(this);
    fill(present, inUse);
    setEditText(text);
  }
  if (selectionStart >= 0) {
    lineEdit()->setSelection(selectionStart, selectionLength);
  } else {
    lineEdit()->setCursorPosition(cursor);
  }
}

void PortList::fill(const QList<SerialPortList::Port>& present, const QString& inUse) {
  shown_ = present;
  shownInUse_ = inUse;
  clear();
  for (const SerialPortList::Port& port : present) {
    addEntry(port.name, port.listed);
  }
  for (int number = 1; number <= FixedPorts; ++number) {
    const QString name = QString::asprintf("Com%d", number);
    // A system that names its ports COM1.. has them among the first already.
    if (!offers(name)) {
      addEntry(name, name);
    }
  }
  if (!inUse.isEmpty() && !offers(inUse)) {
    addEntry(inUse, DeviceIsThere(inUse) ? inUse : tr("%1 \u2014 not plugged in").arg(inUse));
  }
  markPortInUse(inUse);
  fitPopupWidth();
}

void PortList::addEntry(const QString& name, const QString& listed) {
  auto* item = new QStandardItem(name);
  item->setData(listed, PortListModel::ListedRole);
  item->setData(listed, Qt::ToolTipRole);
  model_->appendRow(item);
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
    widest =
        std::max(widest, metrics.horizontalAdvance(
                             model_->data(model_->index(index, 0), Qt::DisplayRole).toString()));
  }
  const int margins =
      4 * metrics.averageCharWidth() + view()->verticalScrollBar()->sizeHint().width();
  view()->setMinimumWidth(widest + margins);
}

}  // namespace vantrel
