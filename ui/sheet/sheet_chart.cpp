// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_chart.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QSvgGenerator>
#include <QTextFormat>
#include <cmath>

#include "ui/widgets/field_names.h"
#include "ui/widgets/script_chart.h"

namespace vantrel {

namespace {

QString SourcePrefix() {
  return QStringLiteral("chart:");
}

// The chart is drawn in half points, fine enough for its lines, then scaled
// onto the page.
constexpr double UnitsPerPoint = 2.0;
constexpr double TextPoints = 8.5;

// Paper is white whatever the desktop's colours are.
QPalette PaperPalette() {
  QPalette palette;
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Mid, QColor(0xa0, 0xa0, 0xa0));
  return palette;
}

int DataSetOf(const QTextFormat& format) {
  const QString name = format.toImageFormat().name();
  return name.startsWith(SourcePrefix()) ? name.mid(SourcePrefix().size()).toInt() : 0;
}

}  // namespace

SheetChart::SheetChart(const TimerImage& image) {
  TimerImage copy = image;
  for (int n = 1; n <= TimerImage::DataSetCount; ++n) {
    scripts_[static_cast<std::size_t>(n - 1)] = StepScript::fromRecord(copy.dataSet(n));
  }
}

QString SheetChart::source(int dataSet) {
  return SourcePrefix() + QString::number(dataSet);
}

QString SheetChart::svg(int dataSet) const {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setResolution(72);
  generator.setSize(QSize(static_cast<int>(Width), static_cast<int>(Height)));
  generator.setViewBox(QRectF(0, 0, Width, Height));
  generator.setTitle(tr("Script chart, Data Set %1").arg(dataSet));
  QPainter painter(&generator);
  paint(painter, dataSet, QSizeF(Width, Height));
  painter.end();
  const QString text = QString::fromUtf8(data);
  return text.mid(text.indexOf("<svg"));
}

QSizeF SheetChart::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  const QTextImageFormat image = format.toImageFormat();
  return DataSetOf(format) == 0 ? QSizeF() : QSizeF(image.width(), image.height());
}

void SheetChart::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                            const QTextFormat& format) {
  if (const int dataSet = DataSetOf(format); dataSet != 0) {
    painter->save();
    painter->translate(rect.topLeft());
    paint(*painter, dataSet, rect.size());
    painter->restore();
  }
}

// A chart widget of its own, never shown, lends its drawing; its font is
// given in pixels of the drawing so that text keeps its size in points
// whatever the paint device's resolution is. The sheet writes its numbers
// one way in every locale, its chart with them.
void SheetChart::paint(QPainter& painter, int dataSet, QSizeF points) const {
  if (dataSet < 1 || dataSet > TimerImage::DataSetCount) {
    return;
  }
  ScriptChart chart(nullptr);
  chart.setLocale(QLocale::c());
  QFont font = chart.font();
  font.setPixelSize(static_cast<int>(std::lround(TextPoints * UnitsPerPoint)));
  chart.setFont(font);
  chart.setPalette(PaperPalette());
  const QSize units(static_cast<int>(points.width() * UnitsPerPoint),
                    static_cast<int>(points.height() * UnitsPerPoint));
  chart.resize(units);
  chart.setScript(scripts_[static_cast<std::size_t>(dataSet - 1)]);
  painter.save();
  painter.scale(1.0 / UnitsPerPoint, 1.0 / UnitsPerPoint);
  chart.paintChart(painter, units);
  painter.restore();
}

}  // namespace vantrel
