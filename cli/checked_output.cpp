// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/checked_output.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vantrel {

// Gathers text in pending_ until a newline or a flush, then writePending sends all of it to the
// descriptor. The first error number stays in failure_; later text is dropped while overflow and
// xsputn still report success, so a failure shows only through sync or failure().
CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    const char character = traits_type::to_char_type(c);
    xsputn(&character, 1);
  }
  return traits_type::not_eof(c);
}

std::streamsize CheckedOutput::xsputn(const char* text, std::streamsize count) {
  if (failure_ == 0) {
    pending_.append(text, static_cast<std::size_t>(count));
    if (pending_.find('\n') != std::string::npos) {
      writePending();
    }
  }
  return count;
}

int CheckedOutput::sync() {
  writePending();
  return failure_ == 0 ? 0 : -1;
}

void CheckedOutput::writePending() {
  std::size_t done = 0;
  while (failure_ == 0 && done < pending_.size()) {
#ifdef _WIN32
    const int written =
        _write(descriptor_, pending_.data() + done, static_cast<unsigned>(pending_.size() - done));
#else
    const ssize_t written = ::write(descriptor_, pending_.data() + done, pending_.size() - done);
#endif
    // A short write goes on from where it stopped, and EINTR is tried again. A write of 0 sets no
    // errno, so EIO stands in and ends the loop.
    if (written > 0) {
      done += static_cast<std::size_t>(written);
    } else if (written == 0 || errno != EINTR) {
      failure_ = written == 0 ? EIO : errno;
    }
  }
  pending_.clear();
}

}  // namespace vantrel
