// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QTextObjectInterface>
#include <array>

#include "config/step_script.h"
#include "config/timer_image.h"

class QPainter;

namespace vantrel {

// The script charts of a sheet, drawn as the window's chart draws them but
// in a light style of their own and as vector drawings: on a page they are
// the pictures of the sheet's document (an image named "chart:N" stands for
// data set N's chart), in an HTML page an SVG drawing each.
class SheetChart : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  // Each chart's size on the page, in points.
  static constexpr double Width = 250.0;
  static constexpr double Height = 160.0;

  explicit SheetChart(const TimerImage& image);

  static QString source(int dataSet);
  // Data set N's chart as an SVG element, to stand in an HTML page.
  QString svg(int dataSet) const;

  QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                  const QTextFormat& format) override;

 private:
  void paint(QPainter& painter, int dataSet, QSizeF points) const;

  std::array<StepScript, TimerImage::DataSetCount> scripts_;
};

}  // namespace vantrel
