// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <system_error>

#include "config/message_text.h"

namespace vantrel {

// How a file operation on the timer image ended. "Not opened" is the quiet
// failure the callers handle themselves (start-up skips the load, the save
// routine asks for another name); "failed" means an opened file could not be
// read, written or closed, and deserves the file-error box.
enum class FileStatus { Done, NotOpened, Failed };

struct FileOutcome {
  FileStatus status = FileStatus::Done;
  // Why it failed: the system's words, or ours around a path; empty on
  // success.
  MessageText reason;
  std::size_t bytesRead = 0;  // how much of the file a read found
  bool moreFollow = false;    // the file went on past the bytes a read takes

  bool done() const { return status == FileStatus::Done; }
};

// The system's words for an errno value, or a plain "I/O error" when the
// library failed without setting one.
std::string SystemReason(int error);
// The same, as a reason shown as the system gives it.
MessageText SystemWords(int error);
// The words of a library's error code, Windows' own in UTF-8 where the code
// is one of its errors.
MessageText SystemWords(const std::error_code& error);

}  // namespace vantrel
