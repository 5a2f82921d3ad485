// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpressionValidator>

namespace vantrel {

// Takes digits only. An assistive tool sets an edit's text past any
// validator; such a text is emptied when the edit is left, so that the cell
// takes its previous number back instead of the editor staying open on a
// text the cell will never keep.
class DigitsValidator : public QRegularExpressionValidator {
  Q_OBJECT

 public:
  explicit DigitsValidator(QObject* parent);

  void fixup(QString& input) const override;
};

}  // namespace vantrel
