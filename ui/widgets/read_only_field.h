// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace vantrel {

// A field the user reads but cannot type in, drawn on its window's colour.
// It follows the window's colour when the desktop's palette changes, so
// that its text never stands on a colour left over from another theme.
class ReadOnlyField : public QLineEdit {
  Q_OBJECT

 public:
  explicit ReadOnlyField(QWidget* parent);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void followWindowColour();

  bool following_ = false;
};

}  // namespace vantrel
