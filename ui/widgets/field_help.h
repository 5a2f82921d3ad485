// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace vantrel {

class ImageField;

// What a control tells of its field: its tool tip names the field, its unit
// and its range ("Tow delay, ms: 0 to 5,100 in steps of 20"), then says in
// one sentence what the field does for the flight; What's This (Shift+F1)
// shows that sentence at the field.
class FieldHelp {
  Q_DECLARE_TR_FUNCTIONS(vantrel::FieldHelp)

 public:
  // A text of the field table, in the user's language (the table marks its
  // texts outside any class, so they are found in the namespace's context).
  static QString text(const char* tableText);
  // The field as a tip names it: "Tow position, Wing", "Tow delay".
  static QString what(const ImageField& field);
  // The tip's first line: what, unit and range.
  static QString range(const ImageField& field);
  static QString tip(const ImageField& field);
  static void giveTo(QWidget* control, const ImageField& field);
};

}  // namespace vantrel
