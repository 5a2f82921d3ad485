// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/read_only_field.h"

#include <QEvent>
#include <QScopedValueRollback>

namespace vantrel {

ReadOnlyField::ReadOnlyField(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  followWindowColour();
}

void ReadOnlyField::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && !following_) {
    followWindowColour();
  }
}

// Setting the palette raises a palette change of its own.
void ReadOnlyField::followWindowColour() {
  const QScopedValueRollback following(following_, true);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, colours.color(QPalette::Window));
  setPalette(colours);
}

}  // namespace vantrel
