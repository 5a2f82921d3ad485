// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

namespace vantrel {

class ImageField;
struct FieldDifference;

// How every list of differing fields words a field: the part of the
// configuration it belongs to ("Shared", "Data Set 2", "Limits"), its name
// within that part ("Tow position, Wing"), and its listed values, units and
// all, with the desktop's decimal mark.
class FieldWords {
 public:
  explicit FieldWords(const ImageField& field);

  const QString& part() const { return part_; }
  const QString& field() const { return field_; }

  static QString value(const std::string& listed);
  // The difference on one line, the first image's value first: "Data Set
  // 2, Tow delay, Wing: 100 ms → 120 ms".
  static QString line(const FieldDifference& difference);

 private:
  QString part_;
  QString field_;
};

}  // namespace vantrel
