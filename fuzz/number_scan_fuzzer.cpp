// SPDX-License-Identifier: GPL-3.0-or-later
// The number readers of the edits and grid cells against any text, and the
// texts the windows write ("%d", "%5.2f", thousands separators) read back.

#include <QLocale>
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "ui/widgets/number_scan.h"

using namespace vantrel;

namespace {

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// An edit with thousands separators writes its number with the locale's
// grouping and reads it back without the separators, whatever the locale.
void CheckGroupedText(int value) {
  static const std::array<QLocale, 5> locales{
      QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
      QLocale(QLocale::French, QLocale::France), QLocale(QLocale::English, QLocale::India),
      QLocale(QLocale::German, QLocale::Switzerland)};
  for (const QLocale& locale : locales) {
    QString digits = locale.toString(value);
    digits.remove(locale.groupSeparator());
    bool ok = false;
    Require(digits.toInt(&ok, 10) == value && ok);
  }
}

void CheckInt(const QString& text) {
  const std::optional<int> value = scanInt(text);
  if (!value) {
    return;
  }
  Require(scanInt(QString::number(*value)) == value);
  Require(scanInt(QStringLiteral("  ") + text) == value);
  if (*value >= 0) {
    CheckGroupedText(*value);
  }
}

template <typename Real>
void CheckReal(const std::optional<Real> value) {
  if (!value) {
    return;
  }
  Require(std::isfinite(*value));
  if (std::fabs(*value) < 1e9) {
    const auto shown = scanDouble(QString::asprintf("%5.2f", static_cast<double>(*value)));
    Require(shown && std::fabs(*shown - static_cast<double>(*value)) <= 0.005 + 1e-6);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  CheckInt(text);
  CheckReal(scanFloat(text));
  CheckReal(scanDouble(text));
  return 0;
}
