// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/decimal_validator.h"

#include "ui/widgets/number_scan.h"
#include "ui/widgets/number_text.h"

namespace vantrel {

namespace {

// A number typed to the last decimal shown is never past the highest for
// the binary fraction it lands on.
constexpr double Tolerance = 1e-9;

}  // namespace

DecimalValidator::DecimalValidator(double highest, QObject* parent)
    : QValidator(parent), highest_(highest) {}

QValidator::State DecimalValidator::validate(QString& input, int&) const {
  const QString pointed = NumberText().pointed(input.trimmed());
  if (pointed.count(QLatin1Char('.')) > 1) {
    return Invalid;
  }
  for (const QChar c : pointed) {
    if (c != QLatin1Char('.') && (c < QLatin1Char('0') || c > QLatin1Char('9'))) {
      return Invalid;
    }
  }
  const std::optional<double> value = read(input);
  if (!value) {
    return Intermediate;
  }
  return *value > highest_ + Tolerance ? Invalid : Acceptable;
}

std::optional<double> DecimalValidator::read(const QString& text) {
  return scanDouble(NumberText().pointed(text.trimmed()));
}

}  // namespace vantrel
