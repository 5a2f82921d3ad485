// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

namespace vantrel {

// Takes the texts of a number from 0 up to a largest value, with "." or ","
// as the decimal mark, and every text on the way to one. A digit that would
// take the number past the largest value is refused there and then, rather than the
// number being brought down once the edit ends: a servo following the text
// never sees a number the user did not type. An empty text, or one without a
// digit, is taken too; the cell then keeps the number it had.
class StepCellValidator : public QValidator {
  Q_OBJECT

 public:
  // `largest` counts in units of the last decimal: 510 with two decimals
  // stands for 5.10. Numbers with decimals may follow blanks, as the cell
  // writes them.
  StepCellValidator(int largest, int decimals, QObject* parent);

  State validate(QString& input, int& position) const override;

 private:
  int largest_;
  int decimals_;
};

}  // namespace vantrel
