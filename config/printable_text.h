// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel {

// The text with its control characters written out ("\n", "\x1b"): a file
// name may hold any of them, and printed raw a newline would pass for the
// end of the message and an escape would work on the terminal.
std::string PrintableText(std::string_view text);

// A path in UTF-8, its control characters written out.
std::string PrintablePath(const std::filesystem::path& path);

}  // namespace vantrel
