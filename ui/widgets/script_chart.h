// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

#include "config/step_script.h"

class QPainter;

namespace vantrel {

// The hook-release script as a picture: the three servo positions as step
// lines over the running time, each step marked with its number, the
// selected step shaded. Pointing at a step tells its values, clicking it
// asks for it to be selected, and the context menu saves the picture. Its
// accessible description lists the steps, so that the picture also reads.
class ScriptChart : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* Name = "Script chart";

  explicit ScriptChart(QWidget* parent);

  void setScript(const StepScript& script);
  const StepScript& script() const { return script_; }
  // 0 selects no step.
  void setSelectedStep(int step);
  int selectedStep() const { return selectedStep_; }

  static QColor servoColor(Servo servo);
  // Where a position held at a time is drawn, in a chart of `size`.
  QPoint pointAt(QSize size, float seconds, int position) const;
  // The step drawn at `point`, or 0.
  int stepAt(QPoint point) const;
  // One line per step of the script, as the accessible description has it.
  QString stepText(int step) const;
  QString description() const;

  // The whole chart on any paint device of `size`: the screen, an image, an
  // SVG drawing.
  void paintChart(QPainter& painter, QSize size) const;

 signals:
  // The user picked a step with the mouse or the keyboard.
  void stepPicked(int step);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QRect plotArea(QSize size) const;
  float timeSpan() const;
  int xAt(QSize size, float seconds) const;
  std::vector<QRect> numberRects(QSize size) const;
  void paintAxes(QPainter& painter, QSize size) const;
  void paintLegend(QPainter& painter, QSize size) const;
  void paintSteps(QPainter& painter, QSize size) const;
  void paintServo(QPainter& painter, QSize size, Servo servo) const;
  void pick(int step);

  StepScript script_;
  int selectedStep_ = 0;
};

}  // namespace vantrel
