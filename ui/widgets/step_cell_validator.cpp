// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/step_cell_validator.h"

#include <QRegularExpression>

#include "ui/widgets/number_text.h"

namespace vantrel {

namespace {

// More significant digits than any cell's number has: past every range.
constexpr qsizetype DigitsPastEveryRange = 9;

}  // namespace

StepCellValidator::StepCellValidator(int largest, int decimals, QObject* parent)
    : QValidator(parent), largest_(largest), decimals_(decimals) {}

QValidator::State StepCellValidator::validate(QString& input, int&) const {
  static const QRegularExpression whole("^([0-9]*)$");
  static const QRegularExpression decimal("^ *([0-9]*)(?:[.,]([0-9]*))?$");
  // The cell shows its number with the locale's decimal mark, whatever that
  // is; "." and "," are taken too.
  const QRegularExpressionMatch match =
      (decimals_ > 0 ? decimal : whole).match(NumberText().pointed(input));
  if (!match.hasMatch()) {
    return Invalid;
  }
  // Digits past the cell's decimals are taken, as the cell rounds them
  // away when the edit ends ("0.038" keeps 0.02 s), but they count toward
  // the range: "5.101" is past 5.10.
  const QString fraction = match.captured(2);
  const bool moreThanShown = fraction.mid(decimals_).contains(QRegularExpression("[1-9]"));
  // Leading zeros add nothing: "007" is 7.
  QString digits = match.captured(1);
  digits.remove(QRegularExpression("^0+"));
  if (digits.size() > DigitsPastEveryRange) {
    return Invalid;
  }
  qlonglong value = digits.toLongLong();
  for (int place = 0; place < decimals_; ++place) {
    value = value * 10 + (place < fraction.size() ? fraction[place].digitValue() : 0);
  }
  return value < largest_ || (value == largest_ && !moreThanShown) ? Acceptable : Invalid;
}

}  // namespace vantrel
