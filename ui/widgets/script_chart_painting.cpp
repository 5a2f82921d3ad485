// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/widgets/number_text.h"
#include "ui/widgets/script_chart.h"

// Drawing the chart, on the screen or into a picture: the grid, the time
// scale, the legend and the servos' step lines.
namespace vantrel {

namespace {

// A tick every 0.1, 0.2, 0.5, 1, 2, 5 ... seconds, whichever leaves room
// for the labels.
float tickStep(double pixelsPerSecond, int labelWidth) {
  for (float decade = 0.1f;; decade *= 10.0f) {
    for (const float factor : {1.0f, 2.0f, 5.0f}) {
      if (decade * factor * pixelsPerSecond >= labelWidth || decade > 1000.0f) {
        return decade * factor;
      }
    }
  }
}

// Grid lines every 5, 10, 25, 50, 100 or 250 positions, as close as their
// labels allow.
int positionStep(double pixelsPerPosition, int lineHeight) {
  for (const int step : {5, 10, 25, 50, 100}) {
    if (step * pixelsPerPosition >= 1.5 * lineHeight) {
      return step;
    }
  }
  return 250;
}

}  // namespace

// The font by the family the system found for it, so that an SVG drawing
// names a family that exists.
void ScriptChart::paintChart(QPainter& painter, QSize size, Use use) const {
  QFont drawn = font();
  drawn.setFamilies({QFontInfo(font()).family()});
  painter.setFont(drawn);
  painter.fillRect(QRect(QPoint(0, 0), size), palette().color(QPalette::Base));
  const Layout chart = layout(size);
  if (use == Use::Screen && selectedStep_ >= 1 && selectedStep_ <= drawnSteps()) {
    QColor shade = palette().color(QPalette::Highlight);
    shade.setAlpha(60);
    painter.fillRect(stepArea(size, selectedStep_), shade);
  }
  paintGrid(painter, chart);
  paintTimeScale(painter, chart, size);
  for (const Servo servo : Servos) {
    paintServo(painter, chart, servo);
  }
  paintSteps(painter, chart, use);
  paintLegend(painter, size);
  if (use == Use::Screen && player_->active()) {
    paintPlay(painter, chart);
  }
}

// The frame, a line at every few positions with its label, and a thin line
// where each step begins.
void ScriptChart::paintGrid(QPainter& painter, const Layout& layout) const {
  const QRect& plot = layout.plot;
  const QFontMetrics metrics = fontMetrics();
  const QColor text = palette().color(QPalette::Text);
  const QColor grid = palette().color(QPalette::Mid);
  const double pixelsPerPosition =
      static_cast<double>(yAt(plot, 0) - yAt(plot, positionMaximum())) / positionMaximum();
  const int step = positionStep(pixelsPerPosition, metrics.height());
  for (int position = 0; position <= positionMaximum(); position += step) {
    const int y = yAt(plot, position);
    painter.setPen(QPen(grid, 1, Qt::DotLine));
    painter.drawLine(plot.left(), y, plot.right(), y);
    painter.setPen(text);
    painter.drawText(QRect(0, y - metrics.height() / 2, plot.left() - Gap, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(position));
  }
  for (std::size_t edge = 1; edge + 1 < layout.edges.size(); ++edge) {
    painter.setPen(QPen(grid, 1, Qt::DotLine));
    painter.drawLine(layout.edges[edge], plot.top(), layout.edges[edge], plot.bottom());
  }
  painter.setPen(grid);
  painter.drawRect(plot.adjusted(0, 0, -1, -1));
}

void ScriptChart::paintTimeScale(QPainter& painter, const Layout& layout, QSize size) const {
  const QRect& plot = layout.plot;
  const QFontMetrics metrics = fontMetrics();
  const float length = script_.length();
  const float step = tickStep(layout.pixelsPerSecond, metrics.horizontalAdvance("00.0") + Gap);
  const NumberText numbers(locale());
  for (int tick = 0; tick * step <= length + 1e-4f; ++tick) {
    const float time = static_cast<float>(tick) * step;
    const int x = xAt(layout, time);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(x, plot.bottom(), x, plot.bottom() + Gap / 2);
    painter.setPen(palette().color(QPalette::Text));
    const QString label = numbers.brief(static_cast<double>(time), 3);
    const int width = metrics.horizontalAdvance(label);
    painter.drawText(QRect(x - width / 2, plot.bottom() + Gap, width, metrics.height()),
                     Qt::AlignCenter, label);
  }
  painter.drawText(QRect(plot.right() + Gap, plot.bottom() + Gap, size.width(), metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, timeUnit());
}

void ScriptChart::paintLegend(QPainter& painter, QSize size) const {
  const QFontMetrics metrics = fontMetrics();
  const int swatch = metrics.height();
  int x = size.width() - Gap;
  for (int i = ServoCount - 1; i >= 0; --i) {
    const Servo servo = Servos[static_cast<std::size_t>(i)];
    const QString name = servoName(servo);
    x -= metrics.horizontalAdvance(name);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(x, 0, metrics.horizontalAdvance(name), metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, name);
    x -= swatch + Gap;
    const int width = lineWidth(servo);
    painter.fillRect(QRect(x, metrics.height() / 2 - width / 2, swatch, width), servoColor(servo));
    x -= 2 * Gap;
  }
}

// Each step's number above the plot; the selected one in the highlight's
// colour on the screen.
void ScriptChart::paintSteps(QPainter& painter, const Layout& layout, Use use) const {
  const std::vector<QRect> numbers = numberRects(layout);
  for (int step = 1; step <= drawnSteps(); ++step) {
    const bool selected = use == Use::Screen && step == selectedStep_;
    painter.setPen(palette().color(selected ? QPalette::Highlight : QPalette::Text));
    painter.drawText(numbers[static_cast<std::size_t>(step - 1)], Qt::AlignCenter,
                     QString::number(step));
  }
}

// Straight lines without smoothing, so that each servo's line is drawn in
// exactly its own colour.
void ScriptChart::paintServo(QPainter& painter, const Layout& layout, Servo servo) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(
      QPen(servoColor(servo), lineWidth(servo), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  QPolygon line;
  for (int step = 1; step <= drawnSteps(); ++step) {
    const int y = yAt(layout.plot, script_.value(step, columnOf(servo)));
    line << QPoint(layout.edges[static_cast<std::size_t>(step - 1)], y)
         << QPoint(layout.edges[static_cast<std::size_t>(step)], y);
  }
  painter.drawPolyline(line);
}

}  // namespace vantrel
