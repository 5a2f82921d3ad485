// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>

namespace vantrel {

// A file name as the user sees it, as a path the file operations take. Goes
// through UTF-16 so that a name outside the system's narrow code page still
// reaches the right file.
std::filesystem::path toFilePath(const QString& name);

}  // namespace vantrel
