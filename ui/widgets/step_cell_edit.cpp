// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/step_cell_edit.h"

#include <QSignalBlocker>
#include <QValidator>

namespace vantrel {

StepCellEdit::StepCellEdit(const QModelIndex& cell, QWidget* parent)
    : QLineEdit(parent), cell_(cell) {
  // textChanged, not textEdited: an assistive tool and the program set the
  // text without a key, past the validator.
  connect(this, &QLineEdit::textChanged, this, &StepCellEdit::keepOrRefuse);
}

void StepCellEdit::showCellText(const QString& text) {
  const QSignalBlocker loading(this);
  setText(text);
  kept_ = text;
}

// A refused text is told to no one, and neither is the text taken back:
// it is the one they already know.
void StepCellEdit::keepOrRefuse(const QString& text) {
  QString checked = text;
  int position = cursorPosition();
  if (validator() && validator()->validate(checked, position) == QValidator::Invalid) {
    const QSignalBlocker refusing(this);
    setText(kept_);
    return;
  }
  kept_ = text;
  emit keptTextChanged(text);
}

}  // namespace vantrel
