// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <ostream>

namespace vantrel {

// "VantrelProg --sheet OUT FILE": the sheet of a configuration file, made
// without a window. A FILE that is missing, short or no plain file is
// refused as the command-line tool refuses it; nothing is written then.
class SheetOfFile {
 public:
  static constexpr int Written = 0;
  static constexpr int NotWritten = 1;  // OUT could not be written
  static constexpr int Refused = 2;     // the command line or FILE

  // Says on `err` why, when the sheet was not written; gives the exit status.
  static int write(const QString& output, const QString& input, std::ostream& err);
};

}  // namespace vantrel
