// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/printable_text.h"

#include <cstdio>

namespace vantrel {

std::string PrintableText(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  for (const char c : text) {
    // Unsigned, so that the bytes of UTF-8 characters, 0x80 and up, do not turn negative and pass
    // for control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      printable += "\\n";
    } else if (c == '\t') {
      printable += "\\t";
    } else if (c == '\r') {
      printable += "\\r";
    } else if (byte < 0x20 || byte == 0x7f) {
      // An escape takes four characters and the closing null, so 0x1b fits as "\x1b".
      char escaped[8];
      std::snprintf(escaped, sizeof(escaped), "\\x%02x", byte);
      printable += escaped;
    } else {
      printable += c;
    }
  }
  return printable;
}

std::string PrintablePath(const std::filesystem::path& path) {
  // Held in a local because the view below points into it.
  const std::u8string text = path.u8string();
  return PrintableText(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

}  // namespace vantrel
