// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "config/message_text.h"

namespace vantrel {

// Why a name that exists is no configuration file to read: a pipe would
// never end and a device would give endless bytes. Empty for a plain file
// (or a link to one).
MessageText NotAPlainFile(const std::filesystem::file_status& status);

}  // namespace vantrel
