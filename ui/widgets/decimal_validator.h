// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>
#include <optional>

namespace vantrel {

// Takes a decimal number no higher than `highest`: the digits 0 to 9 and
// one decimal mark, "." or "," as the user likes, or the locale's own. A
// key, a paste or an assistive tool that would bring anything else, or a
// number past the highest, is refused; a number below the lowest is still
// on its way to one in range. An empty text, or a mark alone, is no number
// yet.
class DecimalValidator : public QValidator {
  Q_OBJECT

 public:
  DecimalValidator(double highest, QObject* parent);

  State validate(QString& input, int& position) const override;

  // The number a text stands for; empty when it holds none.
  static std::optional<double> read(const QString& text);

 private:
  double highest_;
};

}  // namespace vantrel
