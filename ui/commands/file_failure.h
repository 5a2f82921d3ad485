// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace vantrel {

// What a box says when a configuration file could not be opened, read or
// written, for every command that reaches one. The whole sentence is one
// text for each step, since the verb's place in it differs by language.
class FileFailure {
  Q_DECLARE_TR_FUNCTIONS(vantrel::FileFailure)

 public:
  enum class Step { Open, Read, Write };

  // Names the file in full, as it came from outside the program.
  static QString text(Step step, const QString& path);
};

}  // namespace vantrel
