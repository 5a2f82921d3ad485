// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/range_tip.h"

#include "ui/widgets/number_text.h"

namespace vantrel {

// Joins ready-made texts into the tip; the integer overload formats its numbers and passes them
// here, so both share one wording.
QString rangeTip(const QString& what, const QString& unit, const QString& from, const QString& to,
                 const QString& step) {
  QString tip = unit.isEmpty() ? what : what + ", " + unit;
  // Appended separately, so a "%1" in the name or unit stays literal.
  tip += QString(": %1 to %2").arg(from, to);
  if (!step.isEmpty()) {
    tip += " in steps of " + step;
  }
  return tip;
}

QString rangeTip(const QString& what, const QString& unit, int from, int to, int step) {
  const NumberText numbers;
  // Step 1 becomes an empty text, which the other overload leaves out.
  return rangeTip(what, unit, numbers.grouped(from), numbers.grouped(to),
                  step == 1 ? QString() : numbers.grouped(step));
}

}  // namespace vantrel
