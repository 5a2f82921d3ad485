// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/range_tip.h"

#include <QCoreApplication>

#include "ui/widgets/number_text.h"

namespace vantrel {

QString rangeTip(const QString& what, const QString& unit, const QString& from, const QString& to,
                 const QString& step) {
  const QString named =
      unit.isEmpty() ? what
                     //: a field and its unit: "Tow delay, ms"
                     : QCoreApplication::translate("vantrel::RangeTip", "%1, %2", "field and unit")
                           .arg(what, unit);
  if (step.isEmpty()) {
    //: a field's range: "Tow position, Wing: 0 to 255"
    return QCoreApplication::translate("vantrel::RangeTip", "%1: %2 to %3").arg(named, from, to);
  }
  //: a field's range and the step it moves in: "Tow delay, ms: 0 to 5,100 in steps of 20"
  return QCoreApplication::translate("vantrel::RangeTip", "%1: %2 to %3 in steps of %4")
      .arg(named, from, to, step);
}

QString rangeTip(const QString& what, const QString& unit, int from, int to, int step) {
  const NumberText numbers;
  // Step 1 becomes an empty text, which the other overload leaves out.
  return rangeTip(what, unit, numbers.grouped(from), numbers.grouped(to),
                  step == 1 ? QString() : numbers.grouped(step));
}

}  // namespace vantrel
