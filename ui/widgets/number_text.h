// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace vantrel {

// Numbers as the screen shows them, the one place that says how: the
// locale's decimal mark and thousands separator, so that no mark stands for
// both on one screen ("4.031" beside "0,50" in German, "4,031" beside "0.50"
// in English), and the digits 0 to 9 that every edit of the program takes,
// whatever digits the locale writes. Small whole numbers that never reach a
// thousand (positions, step numbers, counts) need no separator and are
// written as they are.
//
// Files, the sheet and the command line keep their own fixed format; they
// are not the screen.
class NumberText {
 public:
  explicit NumberText(const QLocale& locale = QLocale());

  // With the thousands separator: "5,100", "5.100".
  QString grouped(int value) const;
  // With exactly `decimals` decimals: "0.50", "0,50"; padded with blanks in
  // front up to `width` characters.
  QString decimal(double value, int decimals, int width = 0) const;
  // As short as `significant` digits allow, for scales: "2.5", "2,5", "10".
  QString brief(double value, int significant) const;

  QString decimalMark() const { return decimalMark_; }
  QString groupSeparator() const { return groupSeparator_; }

  // A text as the program's number readers take it: the locale's decimal
  // mark and "," become ".", other digits the digits 0 to 9. Only for texts
  // that hold no thousands separator.
  QString pointed(const QString& text) const;
  // A whole number typed or shown, with or without thousands separators
  // where `grouped`; empty when the text is no whole number.
  std::optional<qlonglong> readWhole(const QString& text, bool grouped) const;

 private:
  static QString latinDigits(QString text);

  QLocale locale_;
  QString decimalMark_;
  QString groupSeparator_;
};

}  // namespace vantrel
