// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/number_text.h"

namespace vantrel {

NumberText::NumberText(const QLocale& locale)
    : locale_(locale),
      decimalMark_(locale.decimalPoint()),
      groupSeparator_(locale.groupSeparator()) {}

QString NumberText::grouped(int value) const {
  return latinDigits(locale_.toString(value));
}

QString NumberText::decimal(double value, int decimals, int width) const {
  return latinDigits(locale_.toString(value, 'f', decimals))
      .rightJustified(width, QLatin1Char(' '));
}

QString NumberText::brief(double value, int significant) const {
  return latinDigits(locale_.toString(value, 'g', significant));
}

// Every edit takes the digits 0 to 9 only, and the number readers read
// them only: a text the program writes must read back as what it stands for.
QString NumberText::latinDigits(QString text) {
  for (QChar& c : text) {
    if (c.isDigit() && (c < QLatin1Char('0') || c > QLatin1Char('9'))) {
      c = QChar(u'0' + c.digitValue());
    }
  }
  return text;
}

QString NumberText::pointed(const QString& text) const {
  QString latin = latinDigits(text);
  latin.replace(decimalMark_, QStringLiteral("."));
  latin.replace(QLatin1Char(','), QLatin1Char('.'));
  return latin;
}

std::optional<qlonglong> NumberText::readWhole(const QString& text, bool grouped) const {
  QString digits = latinDigits(text.trimmed());
  if (grouped) {
    digits.remove(groupSeparator_);
  }
  bool ok = false;
  const qlonglong value = digits.toLongLong(&ok, 10);
  return ok ? std::optional<qlonglong>(value) : std::nullopt;
}

}  // namespace vantrel
