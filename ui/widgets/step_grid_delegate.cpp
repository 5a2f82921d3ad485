// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/step_grid_delegate.h"

#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QSignalBlocker>

#include "ui/widgets/digits_validator.h"

namespace vantrel {

StepGridDelegate::StepGridDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* StepGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  if (index.data(NumericRole).toBool()) {
    // A validator refuses a pasted non-digit as firmly as a typed one.
    editor->setValidator(new DigitsValidator(editor));
  }
  // textChanged, not textEdited: an assistive tool sets the text without a
  // key. The cell's own text coming in is held back in setEditorData.
  connect(editor, &QLineEdit::textChanged, this,
          [this, cell = QPersistentModelIndex(index)](const QString& text) {
            emit editTextChanged(cell, text);
          });
  return editor;
}

void StepGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QSignalBlocker loading(editor);
  QStyledItemDelegate::setEditorData(editor, index);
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
