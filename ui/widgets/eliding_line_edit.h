// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace vantrel {

// A line edit that, while it is not being typed in, shows a text too long
// for it with its middle left out, so that both the start and the end of a
// long path stay in view. The text itself is never cut.
class ElidingLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit ElidingLineEdit(QWidget* parent = nullptr);

  // The text as it is drawn while the edit does not have the focus.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect textArea() const;
};

}  // namespace vantrel
