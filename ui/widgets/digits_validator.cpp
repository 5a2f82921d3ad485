// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/digits_validator.h"

namespace vantrel {

// Accepts texts made of the digits 0 to 9, the empty one included; fixup empties a text that fails
// this.
DigitsValidator::DigitsValidator(QObject* parent)
    : QRegularExpressionValidator(QRegularExpression("[0-9]*"), parent) {}

void DigitsValidator::fixup(QString& input) const {
  int position = 0;
  if (validate(input, position) != Acceptable) {
    input.clear();
  }
}

}  // namespace vantrel
