// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/file_outcome.h"

#include <system_error>

namespace vantrel {

std::string SystemReason(int error) {
  return error != 0 ? std::generic_category().message(error) : std::string("I/O error");
}

MessageText SystemWords(int error) {
  return MessageText::Verbatim(SystemReason(error));
}

}  // namespace vantrel
