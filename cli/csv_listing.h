// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

#include "config/timer_image.h"

namespace vantrel {

// Every field of the image as comma-separated values for a spreadsheet: a
// header line, then one record per field with the listing's name, its value
// and its unit in a column of its own. Lines end in CR LF and a field is
// quoted where it must be, as RFC 4180 has it.
void WriteCsvListing(std::ostream& out, const TimerImage& image);

// One field of a record, quoted when it holds a comma, a quote or a line end.
std::string CsvField(const std::string& text);

}  // namespace vantrel
