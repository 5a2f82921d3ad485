// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace vantrel {

// An edit in which the user types a decimal number in place of moving the
// control beside it. It shows the value it is given with a fixed number of
// decimals and refuses whatever would take the number past its highest
// value. Typing ends with Enter or when the edit is left, and then `typed`
// tells the number, for the owner to take and show back; a text without a
// number gets the value shown back. Escape takes the typing back. A text
// set while the edit has not the focus (an assistive tool's, a drop) is
// taken at once, as if typed and ended.
class DecimalEdit : public QLineEdit {
  Q_OBJECT

 public:
  DecimalEdit(double highest, int decimals, QWidget* parent);

  // Ends any typing.
  void showValue(double value);
  // What is typed is taken, as Enter takes it.
  void finishTyping();
  bool typing() const { return text() != shown_; }

 signals:
  void typed(double value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void writeOwnText(const QString& text);

  int decimals_;
  QString shown_;
  bool ownText_ = false;
};

}  // namespace vantrel
