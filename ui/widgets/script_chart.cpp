// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/script_chart.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontInfo>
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
#include <utility>

#include "config/image_field.h"
#include "ui/widgets/chart_lines.h"
#include "ui/widgets/colour_contrast.h"
#include "ui/widgets/field_help.h"
#include "ui/widgets/number_text.h"
#include "ui/widgets/script_picture.h"

namespace vantrel {

namespace {

QString seconds(const NumberText& numbers, float value) {
  return QCoreApplication::translate("vantrel::ScriptChart", "%1 s")
      .arg(numbers.decimal(static_cast<double>(value), 2));
}

}  // namespace

ScriptChart::ScriptChart(QWidget* parent, ScriptPlayer::Clock clock)
    : QWidget(parent), player_(new ScriptPlayer(this, std::move(clock))) {
  setAccessibleName(tr(Name));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleDescription(description());
  connect(player_, &ScriptPlayer::changed, this, qOverload<>(&QWidget::update));
  connect(player_, &ScriptPlayer::stepReached, this, &ScriptChart::pick);
}

void ScriptChart::setScript(const StepScript& script) {
  if (script == script_) {
    return;
  }
  script_ = script;
  player_->setScript(script);
  setAccessibleDescription(description());
  update();
}

void ScriptChart::setSelectedStep(int step) {
  if (step != selectedStep_) {
    selectedStep_ = step;
    update();
  }
}

void ScriptChart::setDataSetName(const QString& name) {
  dataSetName_ = name;
}

QString ScriptChart::pictureTitle() const {
  QStringList parts;
  const QString file = QFileInfo(window()->windowFilePath()).fileName();
  if (!file.isEmpty()) {
    parts << file;
  }
  if (!dataSetName_.isEmpty()) {
    parts << dataSetName_;
  }
  return parts.isEmpty() ? tr(Name) : parts.join(", ");
}

QColor ScriptChart::servoColor(Servo servo) const {
  return servoColor(servo, palette());
}

QColor ScriptChart::servoColor(Servo servo, const QPalette& palette) {
  const ChartLines& lines = ChartLines::inUse();
  return standingOut(lines.hue(servo), palette.color(QPalette::Base), lines.contrast);
}

int ScriptChart::lineWidth(Servo servo) {
  return ChartLines::inUse().width(servo);
}

QString ScriptChart::stepText(int step) const {
  const NumberText numbers(locale());
  //: what the chart shows of one step, for a screen reader
  return tr("Step %1, %2 to %3: stabilizer %4, wing %5, rudder %6")
      .arg(step)
      .arg(seconds(numbers, script_.startTime(step)), seconds(numbers, script_.endTime(step)))
      .arg(script_.value(step, StepColumn::Stabilizer))
      .arg(script_.value(step, StepColumn::Wing))
      .arg(script_.value(step, StepColumn::Rudder));
}

QString ScriptChart::description() const {
  QStringList lines;
  for (int step = 1; step <= drawnSteps(); ++step) {
    lines << stepText(step);
  }
  return lines.join('\n');
}

// Room above for the legend and two rows of step numbers, to the left for
// the position scale, below for the time scale.
QRect ScriptChart::plotArea(QSize size) const {
  const QFontMetrics metrics = fontMetrics();
  const int line = metrics.height();
  const int left = metrics.horizontalAdvance(QString::number(positionMaximum())) + 2 * Gap;
  const int right = metrics.horizontalAdvance(timeUnit()) + 2 * Gap;
  const int top = 3 * line + 2 * Gap;
  const int bottom = line + 2 * Gap;
  return QRect(left, top, std::max(1, size.width() - left - right),
               std::max(1, size.height() - top - bottom));
}

// Numbers alternate between two rows when steps are narrow: two steps are
// room enough for the widest number.
double ScriptChart::leastStepWidth() const {
  return (fontMetrics().horizontalAdvance("16") + 6) / 2.0;
}

// The steps below the least width are given it, and the others share what
// is left in proportion to their delays, until none falls below it.
ScriptChart::Layout ScriptChart::layout(QSize size) const {
  Layout result;
  result.plot = plotArea(size);
  const int steps = drawnSteps();
  const double width = result.plot.width() - 1;
  const double least = std::min(leastStepWidth(), width / steps);
  std::vector<bool> widened(static_cast<std::size_t>(steps), false);
  for (bool changed = true; changed;) {
    changed = false;
    double delays = 0;
    int widenedCount = 0;
    for (int step = 1; step <= steps; ++step) {
      if (widened[static_cast<std::size_t>(step - 1)]) {
        ++widenedCount;
      } else {
        delays += script_.delaySeconds(step);
      }
    }
    result.pixelsPerSecond = delays > 0 ? (width - widenedCount * least) / delays : 0;
    for (int step = 1; step <= steps; ++step) {
      auto&& isWidened = widened[static_cast<std::size_t>(step - 1)];
      if (!isWidened && script_.delaySeconds(step) * result.pixelsPerSecond < least) {
        isWidened = true;
        changed = true;
      }
    }
  }
  // Without any delay the steps share the width evenly.
  const double evenWidth = result.pixelsPerSecond > 0 ? 0 : width / steps;
  double x = result.plot.left();
  result.edges.push_back(result.plot.left());
  for (int step = 1; step <= steps; ++step) {
    x += evenWidth > 0 ? evenWidth
         : widened[static_cast<std::size_t>(step - 1)]
             ? least
             : script_.delaySeconds(step) * result.pixelsPerSecond;
    result.edges.push_back(static_cast<int>(std::lround(x)));
  }
  return result;
}

// A time falls in the first step with a delay that ends at or after it.
int ScriptChart::xAt(const Layout& layout, float time) const {
  int x = layout.plot.left();
  for (int step = 1; step <= drawnSteps(); ++step) {
    const float delay = script_.delaySeconds(step);
    if (delay <= 0) {
      continue;
    }
    const int left = layout.edges[static_cast<std::size_t>(step - 1)];
    const int right = layout.edges[static_cast<std::size_t>(step)];
    const double part = std::clamp((time - script_.startTime(step)) / delay, 0.0f, 1.0f);
    x = left + static_cast<int>(std::lround(part * (right - left)));
    if (time <= script_.endTime(step)) {
      break;
    }
  }
  return x;
}

// Position 0 and 255 keep clear of the frame by half the widest line, so
// that no line is hidden under it.
int ScriptChart::yAt(const QRect& plot, int position) const {
  const int inset = std::ranges::max(ChartLines::inUse().widths) / 2 + 1;
  const int height = std::max(0, plot.height() - 1 - 2 * inset);
  return plot.bottom() - inset -
         static_cast<int>(std::lround(static_cast<double>(position) / positionMaximum() * height));
}

// Every data set's steps are alike: the first data set's first step stands
// for them all.
int ScriptChart::positionMaximum() {
  return ImageField::At(TimerImage::dataSetOffset(1) +
                        DataSetRecord::stepOffset(1, StepColumn::Stabilizer))
      .range()
      .highest;
}

QString ScriptChart::timeUnit() {
  //: unit of the time scale: seconds
  return tr("s");
}

QString ScriptChart::servoName(Servo servo) {
  return FieldHelp::text(
      ImageField::At(TimerImage::dataSetOffset(1) + DataSetRecord::stepOffset(1, columnOf(servo)))
          .caption());
}

QRect ScriptChart::stepArea(QSize size, int step) const {
  const Layout chart = layout(size);
  const int left = chart.edges[static_cast<std::size_t>(step - 1)];
  const int right = chart.edges[static_cast<std::size_t>(step)];
  return QRect(left, chart.plot.top(), std::max(1, right - left), chart.plot.height());
}

QPoint ScriptChart::pointIn(QSize size, int step, int position) const {
  const QRect area = stepArea(size, step);
  return QPoint(area.center().x(), yAt(plotArea(size), position));
}

std::vector<QRect> ScriptChart::numberRects(QSize size) const {
  return numberRects(layout(size));
}

// Each number sits over the middle of its step; a number that would run
// into the one before it moves to the other row, and one that fits in
// neither is left out.
std::vector<QRect> ScriptChart::numberRects(const Layout& layout) const {
  const QFontMetrics metrics = fontMetrics();
  const int line = metrics.height();
  const int firstRow = line + Gap;
  std::vector<QRect> rects;
  std::array<int, 2> rowEnds = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
  for (int step = 1; step <= drawnSteps(); ++step) {
    const int middle = (layout.edges[static_cast<std::size_t>(step - 1)] +
                        layout.edges[static_cast<std::size_t>(step)]) /
                       2;
    const int width = metrics.horizontalAdvance(QString::number(step)) + 2;
    const int left = middle - width / 2;
    const int row = rowEnds[0] < left ? 0 : rowEnds[1] < left ? 1 : -1;
    if (row < 0) {
      rects.emplace_back();
      continue;
    }
    const QRect rect(left, firstRow + row * line, width, line);
    rowEnds[static_cast<std::size_t>(row)] = rect.right() + 1;
    rects.push_back(rect);
  }
  return rects;
}

int ScriptChart::stepAt(QPoint point) const {
  const Layout chart = layout(size());
  const std::vector<QRect> numbers = numberRects(chart);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i].contains(point)) {
      return static_cast<int>(i) + 1;
    }
  }
  if (point.y() < chart.plot.top() || point.y() > chart.plot.bottom()) {
    return 0;
  }
  for (int step = 1; step <= drawnSteps(); ++step) {
    const bool last = step == drawnSteps();
    if (point.x() >= chart.edges[static_cast<std::size_t>(step - 1)] &&
        (point.x() < chart.edges[static_cast<std::size_t>(step)] ||
         (last && point.x() <= chart.edges.back()))) {
      return step;
    }
  }
  return 0;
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

// The arrows walk the steps, as the mouse picks them: left and up to the
// step before, right and down to the next, as the grid's rows go.
void ScriptChart::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier && playKey(event->key())) {
    return;
  }
  const int last = drawnSteps();
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      pick(std::clamp(selectedStep_ - 1, 1, last));
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      pick(std::clamp(selectedStep_ + 1, 1, last));
      break;
    case Qt::Key_Home:
      pick(1);
      break;
    case Qt::Key_End:
      pick(last);
      break;
    case Qt::Key_Menu:
      showMenu(keyboardMenuPoint());
      break;
    case Qt::Key_F10:
      if (event->modifiers() == Qt::ShiftModifier) {
        showMenu(keyboardMenuPoint());
        break;
      }
      [[fallthrough]];
    default:
      QWidget::keyPressEvent(event);
  }
}

// Where a platform turns the menu key into a context menu event, the key
// itself then goes to the open menu, so that the menu opens once either way.
void ScriptChart::contextMenuEvent(QContextMenuEvent* event) {
  showMenu(event->reason() == QContextMenuEvent::Keyboard ? keyboardMenuPoint()
                                                          : event->globalPos());
}

void ScriptChart::showMenu(QPoint globalPosition) {
  QMenu menu(this);
  menu.addAction(tr("Save as PNG..."), this,
                 [this] { ScriptPicture::save(*this, PictureFormat::Png); });
  menu.addAction(tr("Save as SVG..."), this,
                 [this] { ScriptPicture::save(*this, PictureFormat::Svg); });
  addPlayItems(menu);
  menu.exec(globalPosition);
}

// From the keyboard the menu opens at the selected step, where the user's
// eyes are, or in the middle of the chart.
QPoint ScriptChart::keyboardMenuPoint() const {
  if (selectedStep_ >= 1 && selectedStep_ <= drawnSteps()) {
    const QRect area = stepArea(size(), selectedStep_);
    return mapToGlobal(QPoint(area.center().x(), area.top()));
  }
  return mapToGlobal(rect().center());
}

void ScriptChart::pick(int step) {
  setSelectedStep(step);
  emit stepPicked(step);
}

}  // namespace vantrel
