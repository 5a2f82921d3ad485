// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "config/image_field.h"

namespace vantrel {

class TimerImage;

// How the windows name a field and the words of its values, in the user's
// language: composed from the field table's own texts, each joined by a
// pattern a translator may reorder. The command-line tool keeps the table's
// English names (ImageField::label() and its parts).
class FieldNames {
  Q_DECLARE_TR_FUNCTIONS(vantrel::FieldNames)

 public:
  // A data set as its page, its tab and the lists name it: "Data Set 2".
  static QString dataSet(int dataSet);
  // A step as the grid's rows and the go-to list name it: "Step 3".
  static QString step(int step);
  // The part of the configuration a field belongs to: "Data Set 2",
  // "Shared", "Limits".
  static QString group(const ImageField& field);
  // The field within its part, without unit: "Tow position, Wing", "Step
  // 3, Delay", "Sound", "Go to", "Wing lower limit".
  static QString shortLabel(const ImageField& field);
  // The field among all others, as a list of differences names it: "Data
  // Set 2, Tow position, Wing".
  static QString label(const ImageField& field);
  // The field as its control is named, unit and all: "Tow position, Wing",
  // "Step 3, Delay", "Tow error timeout, S", "Wing lower limit, ms".
  static QString controlName(const ImageField& field);
  // Where that control stands, "Data Set 2" or "Limit Setup"; empty for the
  // shared settings.
  static QString place(const ImageField& field);
  // Both, as the steps of the history name a field: "Data Set 2, Tow
  // position, Wing".
  static QString stepName(const ImageField& field);
  // A stored value as the windows write it, without unit: "40", "0,50",
  // "Step 3", "on", "byte 5", with the desktop's decimal mark.
  static QString value(const ImageField& field, int stored);
  // A word of shownWord() or listedWord(), with its number: "on", "Step 3".
  static QString word(const ImageField::Word& word);
  // A number written with the field's unit after it: "100 ms".
  static QString withUnit(const QString& number, const ImageField& field);
  // The field's value in `image` as the listing writes it, unit and all, a
  // word in the user's language: "5100 ms", "0.50 s", "on", "Step 3".
  static QString listed(const ImageField& field, const TimerImage& image);

 private:
  static QString numbered(const char* word, int number);
  static QString named(const ImageField& field, const char* caption);
};

}  // namespace vantrel
