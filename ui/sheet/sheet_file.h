// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace vantrel {

class ConfigurationSheet;

// The sheet as a file: a PDF document or an HTML page, as the name's suffix
// says. The file is written the way configuration files are: whole or not
// at all.
class SheetFile {
  Q_DECLARE_TR_FUNCTIONS(vantrel::SheetFile)

 public:
  enum class Format { Pdf, Html, Unknown };

  static Format formatOf(const QString& path);
  // The suffixes understood, for the command line's message: ".pdf or
  // .html", in English as the rest of that message.
  static QString suffixes();

  // True when the file holds the whole sheet; otherwise `reason` says why,
  // and no file of that name was made or changed.
  static bool write(const ConfigurationSheet& sheet, const QString& path, QString& reason);
};

}  // namespace vantrel
