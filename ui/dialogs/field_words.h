// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

namespace vantrel {

class ImageField;
struct FieldDifference;

// How every list of differing fields words a field: the part of the
// configuration it belongs to ("Shared", "Data Set 2", "Limits"), its name
// within that part ("Tow position, Wing"), and its listed values, units and
// all, with the desktop's decimal mark; in the user's language.
class FieldWords {
  Q_DECLARE_TR_FUNCTIONS(vantrel::FieldWords)

 public:
  explicit FieldWords(const ImageField& field);

  const QString& part() const { return part_; }
  const QString& field() const { return field_; }

  static QString value(const std::string& listed);
  // One side's listed value, 0 the first image's: a word in the user's
  // language ("on", "Step 3"), a number with its unit.
  static QString value(const FieldDifference& difference, int side);
  // The same as the edits show it, without unit: "0,50", "on".
  static QString shown(const FieldDifference& difference, int side);
  // The difference on one line, the first image's value first: "Data Set
  // 2, Tow delay, Wing: 100 ms → 120 ms".
  static QString line(const FieldDifference& difference);

 private:
  QString part_;
  QString field_;
};

}  // namespace vantrel
