// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace vantrel {

// Numbers are read from the texts of edits and grid cells the way the
// timer's tools always have: leading blanks are skipped, an optional sign may
// follow, and the number runs up to the first character that cannot belong to
// it. Whatever follows is ignored. A text with no digit where the number
// should start holds no number.

// A whole number; one beyond the range of int gives the nearest bound.
std::optional<int> scanInt(const QString& text);

// A decimal number with optional fraction and exponent. Words such as "inf"
// or "nan" are not numbers here, so callers only ever see finite values: one
// too large for the type gives the type's largest value, one too small zero.
std::optional<float> scanFloat(const QString& text);
std::optional<double> scanDouble(const QString& text);

// A decimal number as a user may write it in any locale: "," serves as the
// decimal separator as well as ".".
std::optional<float> scanDecimal(const QString& text);

}  // namespace vantrel
