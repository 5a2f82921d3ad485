// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/file_path.h"

#include <QDir>

namespace vantrel {

// Converts Qt's forward slashes to the platform's separators before the path is built.
std::filesystem::path toFilePath(const QString& name) {
  return std::filesystem::path(QDir::toNativeSeparators(name).toStdU16String());
}

}  // namespace vantrel
