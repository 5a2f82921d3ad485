// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace vantrel {

// The in-place editor of the step grid: a plain line edit that, in cells
// marked numeric, holds only numbers within the cell's range, whatever route
// the text takes; that tells of every change of its text but the cell's own
// text coming in, and of a commit only when the text really changed. Right
// at the end of the text, and Left at its start, end the edit as Tab and
// Shift+Tab do, when there is a cell to go to.
class StepGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // Item data roles of a numeric cell: the largest number it takes, in units
  // of its last decimal, and how many decimals it takes (none if unset).
  static constexpr int LargestRole = Qt::UserRole + 1;
  static constexpr int DecimalsRole = Qt::UserRole + 2;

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

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
};

}  // namespace vantrel
