// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace vantrel {

// Renders the SVG resource once for each of four sizes and gathers the pixmaps in one icon, from
// which Qt picks by the size needed.
QIcon AppIcon::make() {
  QIcon icon;
  for (int size : {16, 32, 48, 256}) {
    icon.addPixmap(QPixmap::fromImage(render(size)));
  }
  return icon;
}

QImage AppIcon::render(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has uninitialised pixels, which would show wherever the drawing leaves the ground
  // bare.
  image.fill(Qt::transparent);
  QSvgRenderer drawing(QStringLiteral(":/icons/app_icon.svg"));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  drawing.render(&painter);
  return image;
}

}  // namespace vantrel
