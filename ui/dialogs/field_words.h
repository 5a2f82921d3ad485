// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

namespace vantrel {

// How the lists of differing fields name a field and write its value: the
// part of the configuration it belongs to ("Shared", "Data Set 2",
// "Limits"), its name within that part ("Tow position, Wing"), and a listed
// value with the desktop's decimal mark.
class FieldWords {
 public:
  // `label` is the field's label as the windows give it, "Data Set 2, Tow
  // position, Wing".
  explicit FieldWords(const QString& label);

  const QString& part() const { return part_; }
  const QString& field() const { return field_; }

  static QString value(const std::string& listed);

 private:
  QString part_;
  QString field_;
};

}  // namespace vantrel
