// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_file.h"

#include <QFileInfo>

#include "ui/commands/whole_file.h"
#include "ui/sheet/configuration_sheet.h"

namespace vantrel {

// Only the part after the last dot counts, in any case: "club.v2.PDF" is a PDF. A name without a
// suffix is Unknown.
SheetFile::Format SheetFile::formatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "pdf") {
    return Format::Pdf;
  }
  return suffix == "html" || suffix == "htm" ? Format::Html : Format::Unknown;
}

QString SheetFile::suffixes() {
  return ".pdf or .html";
}

bool SheetFile::write(const ConfigurationSheet& sheet, const QString& path, QString& reason) {
  const Format format = formatOf(path);
  if (format == Format::Unknown) {
    // One sentence as a whole, its "or" being a word of the language.
    reason = tr("A sheet is written as PDF or HTML: the name ends in .pdf or .html.");
    return false;
  }
  const QByteArray data = format == Format::Pdf ? sheet.pdf() : sheet.html();
  if (data.isEmpty()) {
    reason = tr("The sheet could not be drawn.");
    return false;
  }
  return WholeFile::write(data, path, reason);
}

}  // namespace vantrel
