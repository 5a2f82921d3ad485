// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStandardItemModel>

namespace vantrel {

// The port list's entries: each shows what the port is ("ttyUSB0 — CP2102
// USB to UART Bridge (10c4:ea60)") while its text, which an editable combo
// box puts into its edit and the program stores, stays the port's name.
class PortListModel : public QStandardItemModel {
  Q_OBJECT

 public:
  static constexpr int ListedRole = Qt::UserRole + 1;

  using QStandardItemModel::QStandardItemModel;

  QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace vantrel
