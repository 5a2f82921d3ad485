// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/file_outcome.h"

#include "config/windows_words.h"

namespace vantrel {

// Words an errno value through the generic category; zero means none was set.
std::string SystemReason(int error) {
  return error != 0 ? std::generic_category().message(error) : std::string("I/O error");
}

MessageText SystemWords(int error) {
  return MessageText::Verbatim(SystemReason(error));
}

MessageText SystemWords(const std::error_code& error) {
#ifdef _WIN32
  if (error.category() == std::system_category()) {
    return MessageText::Verbatim(WindowsWords(static_cast<unsigned long>(error.value())));
  }
#endif
  return MessageText::Verbatim(error.message());
}

}  // namespace vantrel
