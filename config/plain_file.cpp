// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/plain_file.h"

namespace vantrel {

namespace fs = std::filesystem;

MessageText NotAPlainFile(const fs::file_status& status) {
  switch (status.type()) {
    case fs::file_type::regular:
      return {};
    case fs::file_type::directory:
      return MessageText(VANTREL_TEXT("it is a folder, not a file"));
    case fs::file_type::fifo:
      return MessageText(VANTREL_TEXT("it is a named pipe, not a file"));
    case fs::file_type::character:
    case fs::file_type::block:
      return MessageText(VANTREL_TEXT("it is a device, not a file"));
    case fs::file_type::socket:
      return MessageText(VANTREL_TEXT("it is a socket, not a file"));
    default:
      return MessageText(VANTREL_TEXT("it is not a plain file"));
  }
}

}  // namespace vantrel
