// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/decimal_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include "ui/widgets/decimal_validator.h"
#include "ui/widgets/focus_lent.h"
#include "ui/widgets/number_text.h"

namespace vantrel {

DecimalEdit::DecimalEdit(double highest, int decimals, QWidget* parent)
    : QLineEdit(parent), decimals_(decimals) {
  setAlignment(Qt::AlignRight);
  setValidator(new DecimalValidator(highest, this));
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!ownText_ && !hasFocus()) {
      finishTyping();
    }
  });
}

void DecimalEdit::showValue(double value) {
  shown_ = NumberText().decimal(value, decimals_);
  writeOwnText(shown_);
}

void DecimalEdit::finishTyping() {
  if (!typing()) {
    return;
  }
  if (const std::optional<double> value = DecimalValidator::read(text())) {
    emit typed(*value);
  }
  // Whatever the owner took, or nothing: the edit shows what it holds now.
  if (typing()) {
    writeOwnText(shown_);
  }
}

// Enter ends the typing and nothing else: the window's default button is
// pressed from the button itself. Escape takes typing back; without typing
// it is the window's, as in any field.
void DecimalEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      finishTyping();
      event->accept();
      return;
    case Qt::Key_Escape:
      if (typing()) {
        writeOwnText(shown_);
        event->accept();
        return;
      }
      break;
    default:
      break;
  }
  QLineEdit::keyPressEvent(event);
}

void DecimalEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (!focusOnlyLent(event->reason())) {
    finishTyping();
  }
}

void DecimalEdit::writeOwnText(const QString& text) {
  const QScopedValueRollback own(ownText_, true);
  setText(text);
}

}  // namespace vantrel
