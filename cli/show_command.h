// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/tool_context.h"

namespace vantrel {

enum class ListingFormat { Text, Csv };

// "show FILE": the image's fingerprint and every field of the image in
// FILE, one line each, or the fields as comma-separated values.
int ShowCommand(ToolContext& tool, const std::string& fileName,
                ListingFormat format = ListingFormat::Text);

}  // namespace vantrel
