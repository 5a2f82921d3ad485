// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/file_content.h"

#include <cstdint>
#include <vector>

#include "config/read_whole_file.h"
#include "ui/commands/file_path.h"

namespace vantrel {

std::optional<QByteArray> fileContent(const QString& path) {
  std::vector<std::uint8_t> bytes;
  if (path.isEmpty() || !ReadWholeFile(toFilePath(path), bytes).done()) {
    return std::nullopt;
  }
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

QByteArray imageContent(const TimerImage& image) {
  return {reinterpret_cast<const char*>(image.bytes().data()),
          static_cast<qsizetype>(image.bytes().size())};
}

}  // namespace vantrel
