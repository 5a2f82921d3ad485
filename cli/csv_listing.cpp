// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/csv_listing.h"

#include "config/image_field.h"

namespace vantrel {

namespace {

// Writes an image as CSV, header first, through one record writer, so each cell passes CsvField
// and the quoting is decided in one place.
void WriteRecord(std::ostream& out, const std::string& name, const std::string& value,
                 const std::string& unit) {
  out << CsvField(name) << ',' << CsvField(value) << ',' << CsvField(unit) << "\r\n";
}

}  // namespace

void WriteCsvListing(std::ostream& out, const TimerImage& image) {
  WriteRecord(out, "name", "value", "unit");
  for (const ImageField& field : ImageField::All()) {
    WriteRecord(out, field.name(), field.shownValue(image), field.listedUnit(image));
  }
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    return text;
  }
  // Wraps the text in quotes and doubles each quote inside it, so that a"b becomes "a""b".
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c == '"' ? "\"\"" : std::string(1, c);
  }
  return quoted + '"';
}

}  // namespace vantrel
