// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_of_file.h"

#include <QDate>
#include <filesystem>
#include <system_error>

#include "config/image_file.h"
#include "config/plain_file.h"
#include "config/printable_text.h"
#include "ui/commands/file_path.h"
#include "ui/sheet/configuration_sheet.h"
#include "ui/sheet/sheet_file.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

// The image of a whole configuration file, as "program" takes it: a
// shorter file is no configuration, of a longer one the first 384 bytes
// count.
bool LoadWholeImage(TimerImage& image, const QString& input, std::ostream& err) {
  const fs::path path = toFilePath(input);
  const std::string name = PrintableText(input.toStdString());
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    err << "Cannot open " << name << ": " << NotAPlainFile(status).english() << '\n';
    return false;
  }
  const FileOutcome outcome = ReadImageFile(image, path);
  if (!outcome.done()) {
    err << (outcome.status == FileStatus::NotOpened ? "Cannot open " : "Cannot read ") << name
        << (outcome.reason.empty() ? "" : ": " + outcome.reason.english()) << '\n';
    return false;
  }
  const std::uintmax_t size = fs::file_size(path, error);
  const std::uintmax_t held = error ? outcome.bytesRead : size;
  if (held < TimerImage::Size) {
    err << name << " holds " << held << (held == 1 ? " byte" : " bytes")
        << "; a configuration holds " << TimerImage::Size << "; no sheet was written\n";
    return false;
  }
  if (held > TimerImage::Size) {
    err << name << " holds " << held << " bytes; the sheet shows its first " << TimerImage::Size
        << '\n';
  }
  return true;
}

}  // namespace

int SheetOfFile::write(const QString& output, const QString& input, std::ostream& err) {
  if (SheetFile::formatOf(output) == SheetFile::Format::Unknown) {
    err << "Cannot write " << PrintableText(output.toStdString()) << ": the sheet's name ends in "
        << SheetFile::suffixes().toStdString() << '\n';
    return Refused;
  }
  TimerImage image;
  if (!LoadWholeImage(image, input, err)) {
    return Refused;
  }
  const ConfigurationSheet sheet(image, ConfigurationSheet::originOfFile(input),
                                 QDate::currentDate());
  QString reason;
  if (!SheetFile::write(sheet, output, reason)) {
    err << "Cannot write " << PrintableText(output.toStdString()) << ": " << reason.toStdString()
        << '\n';
    return NotWritten;
  }
  return Written;
}

}  // namespace vantrel
