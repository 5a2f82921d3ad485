// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the application icon into a PNG file of the given size, for the
// icon theme folders of the desktop.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

#include "ui/widgets/app_icon.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage: %s SIZE FILE.png\n", argv[0]);
    return 2;
  }
  bool isNumber = false;
  const int size = QString::fromLocal8Bit(argv[1]).toInt(&isNumber);
  if (!isNumber || size < 1 || size > 1024) {
    std::fprintf(stderr, "%s: not an icon size: %s\n", argv[0], argv[1]);
    return 2;
  }
  const QString file = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(QFileInfo(file).absolutePath());
  if (!vantrel::AppIcon::render(size).save(file, "PNG")) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
