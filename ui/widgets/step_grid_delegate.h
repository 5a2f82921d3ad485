// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace vantrel {

// The in-place editor of the step grid: a plain line edit that takes digits
// only from keys, pastes and drops in cells marked numeric, tells of every
// change of its text but the cell's own text coming in, and tells of a
// commit only when the text really changed.
class StepGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // Item data role that marks a cell as numeric.
  static constexpr int NumericRole = Qt::UserRole + 1;

  explicit StepGridDelegate(QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 signals:
  void editTextChanged(const QModelIndex& index, const QString& text) const;
  // The new text is already in the cell when this arrives.
  void textCommitted(const QModelIndex& index, const QString& previousText) const;
};

}  // namespace vantrel
