/*
 * Paints the application icon at run time. make gathers one drawing for each size, and draw lays
 * the picture out on a 48 by 48 grid that it scales to the size asked for.
 */
#include "ui/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vantrel {

QIcon AppIcon::make() {
  QIcon icon;
  for (int size : {16, 32, 48}) {
    icon.addPixmap(draw(size));
  }
  return icon;
}

QPixmap AppIcon::draw(int size) {
  QPixmap pixmap(size, size);
  // A new pixmap has undefined content, so the corners must be cleared.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // At size 16 the factor is one third, so the 42-unit dial becomes 14 pixels wide.
  painter.scale(size / 48.0, size / 48.0);

  // The dial of the timer.
  painter.setPen(QPen(QColor(30, 60, 110), 3));
  painter.setBrush(QColor(215, 230, 250));
  painter.drawEllipse(QRectF(3, 3, 42, 42));
  painter.setPen(QPen(QColor(30, 60, 110), 2.5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(24, 24), QPointF(24, 10));

  // A glider seen from above: long thin wing, fuselage and tailplane.
  QPainterPath glider;
  glider.moveTo(4, 27);
  glider.lineTo(44, 27);
  glider.lineTo(44, 30);
  glider.lineTo(4, 30);
  glider.closeSubpath();
  glider.addRect(22.5, 20, 3, 23);
  glider.addRect(17, 40, 14, 2.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 40, 30));
  painter.drawPath(glider);
  return pixmap;
}

}  // namespace vantrel
