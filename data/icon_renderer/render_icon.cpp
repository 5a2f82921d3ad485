// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the application icon into a PNG file of the given size, for the
// icon theme folders of the desktop and the icon of the Windows programs.
// Windows picks the image of an icon file by the colours the screen has, so
// that file also carries the drawing in 16 and 256 colours and in 24 bits
// with a plain mask; BITS asks for one of those.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <cstdio>

#include "ui/widgets/app_icon.h"

namespace {

// The 16 colours every Windows screen has.
QList<QRgb> StandardColours() {
  QList<QRgb> colours;
  for (const char* name :
       {"#000000", "#800000", "#008000", "#808000", "#000080", "#800080", "#008080", "#c0c0c0",
        "#808080", "#ff0000", "#00ff00", "#ffff00", "#0000ff", "#ff00ff", "#00ffff", "#ffffff"}) {
    colours.append(QColor(QString::fromLatin1(name)).rgb());
  }
  return colours;
}

// The drawing with its colours brought down to what BITS holds, on a ground
// that is either wholly transparent or wholly not, as an icon's mask is.
QImage Reduced(const QImage& drawing, int bits) {
  QImage opaque = drawing.convertToFormat(QImage::Format_RGB32);
  if (bits == 4) {
    opaque = opaque.convertToFormat(QImage::Format_Indexed8, StandardColours(),
                                    Qt::ThresholdDither | Qt::AvoidDither);
  } else if (bits == 8) {
    opaque = opaque.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  }
  QImage reduced = opaque.convertToFormat(QImage::Format_ARGB32);
  const QImage alpha = drawing.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < reduced.height(); ++y) {
    for (int x = 0; x < reduced.width(); ++x) {
      if (qAlpha(alpha.pixel(x, y)) < 128) {
        reduced.setPixel(x, y, qRgba(0, 0, 0, 0));
      }
    }
  }
  return reduced;
}

int Number(const char* text) {
  bool isNumber = false;
  const int number = QString::fromLocal8Bit(text).toInt(&isNumber);
  return isNumber ? number : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "Usage: %s SIZE FILE.png [BITS: 4, 8 or 24]\n", argv[0]);
    return 2;
  }
  const int size = Number(argv[1]);
  if (size < 1 || size > 1024) {
    std::fprintf(stderr, "%s: not an icon size: %s\n", argv[0], argv[1]);
    return 2;
  }
  const int bits = argc == 4 ? Number(argv[3]) : 32;
  if (bits != 4 && bits != 8 && bits != 24 && bits != 32) {
    std::fprintf(stderr, "%s: not a colour depth: %s\n", argv[0], argv[3]);
    return 2;
  }
  const QString file = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(QFileInfo(file).absolutePath());
  QImage image = vantrel::AppIcon::render(size);
  if (bits != 32) {
    image = Reduced(image, bits);
  }
  if (!image.save(file, "PNG")) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
