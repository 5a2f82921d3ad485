// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/step_grid_delegate.h"

#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QRegularExpressionValidator>

namespace vantrel {

StepGridDelegate::StepGridDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* StepGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  if (index.data(NumericRole).toBool()) {
    // A validator refuses a pasted non-digit as firmly as a typed one.
    editor->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), editor));
  }
  // textEdited, not textChanged: loading the cell's text into a fresh editor
  // is not a change the user made.
  connect(editor, &QLineEdit::textEdited, this,
          [this, cell = QPersistentModelIndex(index)](const QString& text) {
            emit editTextChanged(cell, text);
          });
  return editor;
}

void StepGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
  const QString text = static_cast<QLineEdit*>(editor)->text();
  const QString previous = index.data(Qt::EditRole).toString();
  if (text == previous) {
    return;
  }
  model->setData(index, text, Qt::EditRole);
  emit textCommitted(index, previous);
}

}  // namespace vantrel
