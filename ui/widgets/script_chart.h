// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "config/step_script.h"
#include "ui/widgets/script_player.h"

class QPainter;

namespace vantrel {

// The hook-release script as a picture: the three servo positions as step
// lines over the running time, each step marked with its number, the
// selected step shaded. Pointing at a step tells its values, clicking it or
// walking to it with the arrow keys asks for it to be selected, and the
// context menu saves the picture; it also plays the script, a cursor
// running over the chart at the script's own time, and holds the switch
// that lets a play move the servos. Its accessible description lists the
// steps, so that the picture also reads. Its colours come from its palette.
//
// Time runs to the right in proportion, except that every step is given
// room enough to be seen, pointed at and numbered: a step without delay,
// or one too short for its number, takes that least room and the others
// share the rest. The steps after the last delay are drawn as long as they
// hold anything, since the timer still walks them.
class ScriptChart : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* Name = QT_TR_NOOP("Script chart");

  explicit ScriptChart(QWidget* parent, ScriptPlayer::Clock clock = std::chrono::steady_clock::now);

  void setScript(const StepScript& script);
  const StepScript& script() const { return script_; }
  // 0 selects no step.
  void setSelectedStep(int step);
  int selectedStep() const { return selectedStep_; }
  // The saved picture's title names the data set and the file that the
  // chart's window holds (its window file path).
  void setDataSetName(const QString& name);
  QString pictureTitle() const;

  ScriptPlayer& player() { return *player_; }
  // Whether a play may move the servos; off whenever the chart is built.
  bool movesServos() const { return movesServos_; }
  void setMovesServos(bool on);

  // A servo's colour on this chart's background.
  QColor servoColor(Servo servo) const;
  static QColor servoColor(Servo servo, const QPalette& palette);
  static int lineWidth(Servo servo);

  int drawnSteps() const { return script_.lastFilledStep(); }
  // The columns a step takes in a chart of `size`, from top to bottom of
  // the plot.
  QRect stepArea(QSize size, int step) const;
  // Where the line of a servo at `position` crosses the middle of `step`.
  QPoint pointIn(QSize size, int step, int position) const;
  // The step drawn at `point`, or 0.
  int stepAt(QPoint point) const;
  // Each drawn step's number as placed; an empty rectangle for a number
  // left out where the chart is too narrow for it.
  std::vector<QRect> numberRects(QSize size) const;
  // One line per step of the script, as the accessible description has it.
  QString stepText(int step) const;
  QString description() const;

  // The whole chart on any paint device of `size`: the screen, an image, an
  // SVG drawing. A picture leaves out the selection, which belongs to the
  // window.
  enum class Use { Screen, Picture };
  void paintChart(QPainter& painter, QSize size, Use use = Use::Screen) const;

 signals:
  // The user picked a step with the mouse or the keyboard.
  void stepPicked(int step);
  void movesServosChanged(bool on);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  static constexpr std::array<Servo, ServoCount> Servos = {Servo::Stabilizer, Servo::Wing,
                                                           Servo::Rudder};
  // The highest position a step holds, and a servo's name as its column is
  // headed, from the field table.
  static int positionMaximum();
  static QString timeUnit();
  static QString servoName(Servo servo);
  static constexpr int Gap = 4;  // pixels between a label and what it labels
  static constexpr StepColumn columnOf(Servo servo) { return static_cast<StepColumn>(servo); }

  struct Layout {
    QRect plot;
    std::vector<int> edges;  // step n runs from edges[n - 1] to edges[n]
    double pixelsPerSecond = 0;
  };

  QRect plotArea(QSize size) const;
  Layout layout(QSize size) const;
  double leastStepWidth() const;
  int xAt(const Layout& layout, float seconds) const;
  int yAt(const QRect& plot, int position) const;
  std::vector<QRect> numberRects(const Layout& layout) const;
  void paintGrid(QPainter& painter, const Layout& layout) const;
  void paintTimeScale(QPainter& painter, const Layout& layout, QSize size) const;
  void paintLegend(QPainter& painter, QSize size) const;
  void paintSteps(QPainter& painter, const Layout& layout, Use use) const;
  void paintServo(QPainter& painter, const Layout& layout, Servo servo) const;
  void paintPlay(QPainter& painter, const Layout& layout) const;
  void showMenu(QPoint globalPosition);
  void addPlayItems(QMenu& menu);
  bool playKey(int key);
  QPoint keyboardMenuPoint() const;
  void pick(int step);

  StepScript script_;
  int selectedStep_ = 0;
  QString dataSetName_;
  ScriptPlayer* player_ = nullptr;
  bool movesServos_ = false;
};

}  // namespace vantrel
