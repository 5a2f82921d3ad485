// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/plain_file.h"

namespace vantrel {

namespace fs = std::filesystem;

// Judges only the status passed in: one taken with status() has followed links, while one from
// symlink_status() sends a link to the default case.
std::string NotAPlainFile(const fs::file_status& status) {
  switch (status.type()) {
    case fs::file_type::regular:
      return "";
    case fs::file_type::directory:
      return "it is a folder, not a file";
    case fs::file_type::fifo:
      return "it is a named pipe, not a file";
    case fs::file_type::character:
    case fs::file_type::block:
      return "it is a device, not a file";
    case fs::file_type::socket:
      return "it is a socket, not a file";
    // A status of not_found or unknown ends here too.
    default:
      return "it is not a plain file";
  }
}

}  // namespace vantrel
