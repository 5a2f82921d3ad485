// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace vantrel {

class ImageField;

// What a control tells of its field: its tool tip names the field, its unit
// and its range ("Tow delay, ms: 0 to 5,100 in steps of 20"), then says in
// one sentence what the field does for the flight; What's This (Shift+F1)
// shows that sentence at the field.
class FieldHelp {
 public:
  // A text of the field table, in the user's language.
  static QString text(const char* tableText);
  // The field as its control is named: "Tow position, Wing", "Step 3,
  // Delay", "Tow error timeout, S", "Wing lower limit, ms".
  static QString controlName(const ImageField& field);
  // Where that control stands, "Data Set 2" or "Limit Setup"; empty for the
  // shared settings.
  static QString place(const ImageField& field);
  // Both, as the steps of the history name a field: "Data Set 2, Tow
  // position, Wing".
  static QString stepName(const ImageField& field);
  // The field as a tip names it: "Tow position, Wing", "Tow delay".
  static QString what(const ImageField& field);
  // The tip's first line: what, unit and range.
  static QString range(const ImageField& field);
  static QString tip(const ImageField& field);
  static void giveTo(QWidget* control, const ImageField& field);
};

}  // namespace vantrel
