// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_file.h"

#include <QFileInfo>
#include <span>

#include "config/write_file_atomically.h"
#include "ui/commands/file_path.h"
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
    reason = QString("A sheet is written as PDF or HTML: the name ends in %1.").arg(suffixes());
    return false;
  }
  // The PDF takes the default paper, that of the user's country. An empty result stands for a
  // failed drawing; the HTML page has fixed text and so is never empty.
  const QByteArray data = format == Format::Pdf ? sheet.pdf() : sheet.html();
  if (data.isEmpty()) {
    reason = "The sheet could not be drawn.";
    return false;
  }
  // The bytes are handed over as a view, not a copy, so `data` must live until the write returns.
  const auto* first = reinterpret_cast<const std::uint8_t*>(data.constData());
  const FileOutcome written = WriteFileAtomically(
      toFilePath(path), std::span(first, static_cast<std::size_t>(data.size())), FileTail::Drop);
  if (!written.done()) {
    // A folder or a device by that name gives no system reason of its own.
    reason = written.reason.empty() ? QString("It is not a file that can be written.")
                                    : QString::fromLocal8Bit(written.reason);
  }
  return written.done();
}

}  // namespace vantrel
