// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/script_chart.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "ui/widgets/script_picture.h"

namespace vantrel {

namespace {

constexpr int PositionMaximum = 255;
constexpr std::array<Servo, ServoCount> Servos = {Servo::Stabilizer, Servo::Wing, Servo::Rudder};
constexpr const char* ServoNames[] = {"Stabilizer", "Wing", "Rudder"};
constexpr int LineWidth = 2;
constexpr int Gap = 4;  // pixels between a label and what it labels

StepColumn columnOf(Servo servo) {
  return static_cast<StepColumn>(servo);
}

// A tick every 0.1, 0.2, 0.5, 1, 2, 5 ... seconds, whichever leaves room
// for the labels.
float tickStep(float span, int pixels, int labelWidth) {
  const float most = std::max(1.0f, static_cast<float>(pixels) / static_cast<float>(labelWidth));
  for (float decade = 0.1f;; decade *= 10.0f) {
    for (const float factor : {1.0f, 2.0f, 5.0f}) {
      if (span / (decade * factor) <= most) {
        return decade * factor;
      }
    }
  }
}

}  // namespace

ScriptChart::ScriptChart(QWidget* parent) : QWidget(parent) {
  setAccessibleName(Name);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleDescription(description());
}

void ScriptChart::setScript(const StepScript& script) {
  if (script == script_) {
    return;
  }
  script_ = script;
  setAccessibleDescription(description());
  update();
}

void ScriptChart::setSelectedStep(int step) {
  if (step != selectedStep_) {
    selectedStep_ = step;
    update();
  }
}

QColor ScriptChart::servoColor(Servo servo) {
  switch (servo) {
    case Servo::Stabilizer:
      return QColor(0x1f, 0x5f, 0xbf);
    case Servo::Wing:
      return QColor(0xd0, 0x30, 0x20);
    case Servo::Rudder:
      return QColor(0x20, 0x90, 0x30);
  }
  return Qt::black;
}

QString ScriptChart::stepText(int step) const {
  return QString::asprintf(
      "Step %d at %.2f s: stabilizer %d, wing %d, rudder %d", step,
      static_cast<double>(script_.startTime(step)), script_.value(step, StepColumn::Stabilizer),
      script_.value(step, StepColumn::Wing), script_.value(step, StepColumn::Rudder));
}

QString ScriptChart::description() const {
  QStringList lines;
  for (int step = 1; step <= script_.lastStep(); ++step) {
    lines << stepText(step);
  }
  return lines.join('\n');
}

// Room above for the legend and two rows of step numbers, to the left for
// the position scale, below for the time scale.
QRect ScriptChart::plotArea(QSize size) const {
  const QFontMetrics metrics = fontMetrics();
  const int line = metrics.height();
  const int left = metrics.horizontalAdvance("255") + 2 * Gap;
  const int right = metrics.horizontalAdvance("s") + 2 * Gap;
  const int top = 3 * line + 2 * Gap;
  const int bottom = line + 2 * Gap;
  return QRect(left, top, std::max(1, size.width() - left - right),
               std::max(1, size.height() - top - bottom));
}

// A script without any delay still gets a scale.
float ScriptChart::timeSpan() const {
  return std::max(script_.length(), 1.0f);
}

int ScriptChart::xAt(QSize size, float seconds) const {
  const QRect plot = plotArea(size);
  return plot.left() + static_cast<int>(std::lround(seconds / timeSpan() * (plot.width() - 1)));
}

QPoint ScriptChart::pointAt(QSize size, float seconds, int position) const {
  const QRect plot = plotArea(size);
  const int y =
      plot.bottom() - static_cast<int>(std::lround(static_cast<double>(position) / PositionMaximum *
                                                   (plot.height() - 1)));
  return QPoint(xAt(size, seconds), y);
}

// Each number sits over the middle of its step; a number that would run
// into the one before it (a step without delay) moves to the other row.
std::vector<QRect> ScriptChart::numberRects(QSize size) const {
  const QFontMetrics metrics = fontMetrics();
  const int line = metrics.height();
  const int firstRow = line + Gap;
  std::vector<QRect> rects;
  std::array<int, 2> rowEnds = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
  for (int step = 1; step <= script_.lastStep(); ++step) {
    const int middle = (xAt(size, script_.startTime(step)) + xAt(size, script_.endTime(step))) / 2;
    const int width = metrics.horizontalAdvance(QString::number(step)) + 2;
    const int row = rowEnds[0] < middle - width / 2 ? 0 : rowEnds[1] < middle - width / 2 ? 1 : 0;
    QRect rect(middle - width / 2, firstRow + row * line, width, line);
    rowEnds[static_cast<std::size_t>(row)] = rect.right() + 1;
    rects.push_back(rect);
  }
  return rects;
}

int ScriptChart::stepAt(QPoint point) const {
  const std::vector<QRect> numbers = numberRects(size());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i].contains(point)) {
      return static_cast<int>(i) + 1;
    }
  }
  const QRect plot = plotArea(size());
  if (point.y() < plot.top() || point.y() > plot.bottom()) {
    return 0;
  }
  for (int step = script_.lastStep(); step >= 1; --step) {
    const int start = xAt(size(), script_.startTime(step));
    const int end = xAt(size(), script_.endTime(step));
    if (point.x() >= start && point.x() <= std::max(end, start + Gap)) {
      return step;
    }
  }
  return 0;
}

void ScriptChart::paintChart(QPainter& painter, QSize size) const {
  painter.fillRect(QRect(QPoint(0, 0), size), palette().color(QPalette::Base));
  painter.setFont(font());
  const QRect plot = plotArea(size);
  if (selectedStep_ >= 1 && selectedStep_ <= script_.lastStep()) {
    const int start = xAt(size, script_.startTime(selectedStep_));
    const int end = std::max(xAt(size, script_.endTime(selectedStep_)), start + Gap);
    QColor shade = palette().color(QPalette::Highlight);
    shade.setAlpha(60);
    painter.fillRect(QRect(start, plot.top(), end - start + 1, plot.height()), shade);
  }
  paintAxes(painter, size);
  paintSteps(painter, size);
  for (const Servo servo : Servos) {
    paintServo(painter, size, servo);
  }
  paintLegend(painter, size);
}

void ScriptChart::paintAxes(QPainter& painter, QSize size) const {
  const QRect plot = plotArea(size);
  const QFontMetrics metrics = fontMetrics();
  const QColor text = palette().color(QPalette::Text);
  const QColor grid = palette().color(QPalette::Mid);
  painter.setPen(grid);
  painter.drawRect(plot.adjusted(0, 0, -1, -1));
  for (const int position : {0, 128, 255}) {
    const int y = pointAt(size, 0.0f, position).y();
    painter.setPen(text);
    painter.drawText(QRect(0, y - metrics.height() / 2, plot.left() - Gap, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(position));
  }
  const float step = tickStep(timeSpan(), plot.width(), metrics.horizontalAdvance("00.0") + Gap);
  for (int tick = 0; tick * step <= timeSpan() + 1e-4f; ++tick) {
    const float seconds = static_cast<float>(tick) * step;
    const int x = xAt(size, seconds);
    painter.setPen(grid);
    painter.drawLine(x, plot.bottom(), x, plot.bottom() + Gap / 2);
    painter.setPen(text);
    const QString label = QString::number(static_cast<double>(seconds), 'g', 3);
    const int width = metrics.horizontalAdvance(label);
    painter.drawText(QRect(x - width / 2, plot.bottom() + Gap, width, metrics.height()),
                     Qt::AlignCenter, label);
  }
  painter.drawText(QRect(plot.right() + Gap, plot.bottom() + Gap, size.width(), metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, "s");
}

void ScriptChart::paintLegend(QPainter& painter, QSize size) const {
  const QFontMetrics metrics = fontMetrics();
  const int swatch = metrics.height();
  int x = size.width() - Gap;
  for (int i = ServoCount - 1; i >= 0; --i) {
    const QString name = ServoNames[i];
    x -= metrics.horizontalAdvance(name);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(x, 0, metrics.horizontalAdvance(name), metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, name);
    x -= swatch + Gap;
    painter.fillRect(QRect(x, metrics.height() / 2 - LineWidth, swatch, 2 * LineWidth),
                     servoColor(Servos[static_cast<std::size_t>(i)]));
    x -= 2 * Gap;
  }
}

// A thin line where each step begins, and its number above the plot.
void ScriptChart::paintSteps(QPainter& painter, QSize size) const {
  const QRect plot = plotArea(size);
  const std::vector<QRect> numbers = numberRects(size);
  for (int step = 1; step <= script_.lastStep(); ++step) {
    const int x = xAt(size, script_.startTime(step));
    painter.setPen(QPen(palette().color(QPalette::Midlight), 1, Qt::DotLine));
    if (step > 1) {
      painter.drawLine(x, plot.top(), x, plot.bottom());
    }
    painter.setPen(palette().color(step == selectedStep_ ? QPalette::Highlight : QPalette::Text));
    painter.drawText(numbers[static_cast<std::size_t>(step - 1)], Qt::AlignCenter,
                     QString::number(step));
  }
}

// Straight lines without smoothing, so that each servo's line is drawn in
// exactly its own colour.
void ScriptChart::paintServo(QPainter& painter, QSize size, Servo servo) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(servoColor(servo), LineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  QPolygon line;
  for (int step = 1; step <= script_.lastStep(); ++step) {
    const int position = script_.value(step, columnOf(servo));
    line << pointAt(size, script_.startTime(step), position)
         << pointAt(size, script_.endTime(step), position);
  }
  painter.drawPolyline(line);
}

bool ScriptChart::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const int step = stepAt(help->pos());
    if (step > 0) {
      QToolTip::showText(help->globalPos(), stepText(step), this);
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

void ScriptChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintChart(painter, size());
}

void ScriptChart::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    if (const int step = stepAt(event->position().toPoint()); step > 0) {
      pick(step);
    }
  }
  QWidget::mousePressEvent(event);
}

// The arrows walk the steps, as the mouse picks them.
void ScriptChart::keyPressEvent(QKeyEvent* event) {
  const int last = script_.lastStep();
  switch (event->key()) {
    case Qt::Key_Left:
      pick(std::max(1, selectedStep_ - 1));
      break;
    case Qt::Key_Right:
      pick(std::min(last, selectedStep_ + 1));
      break;
    case Qt::Key_Home:
      pick(1);
      break;
    case Qt::Key_End:
      pick(last);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void ScriptChart::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction("Save as PNG...", this,
                 [this] { ScriptPicture::save(*this, PictureFormat::Png); });
  menu.addAction("Save as SVG...", this,
                 [this] { ScriptPicture::save(*this, PictureFormat::Svg); });
  menu.exec(event->globalPos());
}

void ScriptChart::pick(int step) {
  setSelectedStep(step);
  emit stepPicked(step);
}

}  // namespace vantrel
