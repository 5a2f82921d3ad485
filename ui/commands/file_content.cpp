// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/file_content.h"

#include <QFile>
#include <QFileInfo>

namespace vantrel {

// Reads a file whole or yields nothing, and gives an image's bytes in a form that compares
// directly with it; an empty file still yields an empty array.
std::optional<QByteArray> fileContent(const QString& path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  QByteArray content = file.readAll();
  // readAll() returns what it got before an error, so only error() reveals a partial read.
  if (file.error() != QFileDevice::NoError) {
    return std::nullopt;
  }
  return content;
}

QByteArray imageContent(const TimerImage& image) {
  return {reinterpret_cast<const char*>(image.bytes().data()),
          static_cast<qsizetype>(image.bytes().size())};
}

}  // namespace vantrel
