// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/number_scan.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <limits>
#include <string>
#include <string_view>

namespace vantrel {

namespace {

// Reads a number at the start of a text, past any blanks. scanInt gathers digits by hand and
// clamps to int; the float and double readers share scanReal, which checks how the number starts
// and leaves the rest to std::from_chars, with beyondRange giving a finite value when the type
// cannot hold the result. scanDecimal settles the decimal mark, then calls scanFloat.
bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype skipBlanks(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) {
    ++i;
  }
  return i;
}

// What from_chars found beyond the type's range: the exponent's sign tells
// too large from too small; without one, a digit other than 0 before the
// point makes it too large.
template <typename Real>
Real beyondRange(std::string_view number) {
  const bool negative = number.front() == '-';
  const std::size_t exponent = number.find_first_of("eE");
  // For double, "1e400" has no minus after the e and gives the largest value; "1e-400" gives zero.
  const bool tooLarge =
      exponent != std::string_view::npos
          ? exponent + 1 < number.size() && number[exponent + 1] != '-'
          : number.substr(0, number.find('.')).find_first_of("123456789") != std::string_view::npos;
  const Real magnitude = tooLarge ? std::numeric_limits<Real>::max() : Real{};
  return negative ? -magnitude : magnitude;
}

template <typename Real>
std::optional<Real> scanReal(const QString& text) {
  qsizetype start = skipBlanks(text);
  // Used as 0 or 1, so that body is the index just past the sign, if there is one.
  const qsizetype sign = start < text.size() && (text[start] == '+' || text[start] == '-');
  const qsizetype body = start + sign;
  const bool digitFirst = body < text.size() && isDigit(text[body]);
  const bool pointFirst = body + 1 < text.size() && text[body] == '.' && isDigit(text[body + 1]);
  // Asking for a digit here turns away "inf" and "nan", which from_chars would accept.
  if (!digitFirst && !pointFirst) {
    return std::nullopt;
  }
  // from_chars takes a minus but no plus, and never the user's locale.
  if (sign && text[start] == '+') {
    ++start;
  }
  const std::string latin = text.mid(start).toStdString();
  Real value{};
  const auto [end, error] =
      std::from_chars(latin.data(), latin.data() + latin.size(), value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves value untouched on this error but still sets end, so beyondRange sees the
    // number without the text after it.
    return beyondRange<Real>(std::string_view(latin.data(), end));
  }
  if (error != std::errc()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<int> scanInt(const QString& text) {
  qsizetype i = skipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size() || !isDigit(text[i])) {
    return std::nullopt;
  }
  // One past INT_MAX is the magnitude of INT_MIN, so "-2147483648" is read exactly.
  constexpr long long Limit = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    // Capping after each digit keeps the product within long long, however many digits follow.
    magnitude = std::min(magnitude * 10 + (text[i].unicode() - '0'), Limit);
  }
  const long long value = negative ? -magnitude : magnitude;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::optional<float> scanFloat(const QString& text) {
  return scanReal<float>(text);
}

std::optional<double> scanDouble(const QString& text) {
  return scanReal<double>(text);
}

std::optional<float> scanDecimal(const QString& text) {
  QString point = text;
  const qsizetype comma = point.indexOf(QLatin1Char(','));
  // A comma counts as the decimal mark only with no point before it: "0,50" becomes "0.50", while
  // "1.5,2" stays and reads as 1.5.
  if (comma >= 0 && !point.left(comma).contains(QLatin1Char('.'))) {
    point[comma] = QLatin1Char('.');
  }
  return scanFloat(point);
}

}  // namespace vantrel
