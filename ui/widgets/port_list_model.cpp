// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/port_list_model.h"

namespace vantrel {

// An editable combo box takes an entry's text from the edit role, which a
// standard item keeps as its display text: only the display role is told
// apart here.
QVariant PortListModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::DisplayRole) {
    const QVariant listed = QStandardItemModel::data(index, ListedRole);
    if (listed.isValid()) {
      return listed;
    }
  }
  return QStandardItemModel::data(index, role);
}

}  // namespace vantrel
