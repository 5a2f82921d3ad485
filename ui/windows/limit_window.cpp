// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/limit_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "ui/commands/image_transfers.h"
#include "ui/commands/live_positioning.h"
#include "ui/model/configuration_model.h"
#include "ui/widgets/decimal_edit.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/number_text.h"
#include "ui/widgets/range_tip.h"
#include "ui/widgets/read_only_field.h"
#include "ui/windows/range_notice.h"

namespace vantrel {

namespace {

constexpr int LastPosition = 50;
constexpr int LowestLowerLimit = 2800;  // 0.70 ms
constexpr int LowestUpperLimit = 7200;  // 1.80 ms
constexpr int UnitsPerStep = 40;        // 10 microseconds
constexpr double MillisecondsPerUnit = 0.00025;
constexpr int ShownDecimals = 2;  // one trackbar step
// The edits beside the trackbars widen the window by this many dialog
// units; the upper trackbar and its field move right by UpperShift.
constexpr int Wider = 54;
constexpr int UpperShift = 25;

struct ServoRow {
  Servo servo;
  const char* name;
  int sliderTop;
  int textTop;
  int labelTop;
  int frameTop;
};

constexpr std::array<ServoRow, ServoCount> Rows{{
    {Servo::Stabilizer, "Stabilizer", 53, 69, 72, 42},
    {Servo::Wing, "Wing", 108, 125, 129, 98},
    {Servo::Rudder, "Rudder", 164, 181, 184, 153},
}};

const char* servoName(Servo servo) {
  return Rows.at(static_cast<std::size_t>(servo)).name;
}

int lowerLimit(int position) {
  return LowestLowerLimit + UnitsPerStep * position;
}

int upperLimit(int position) {
  return LowestUpperLimit + UnitsPerStep * position;
}

// Signed and truncating toward zero, so that a stored limit off the grid
// goes to the grid point nearer the lowest limit; one outside the range is
// left to the trackbar, which clamps it.
int positionOf(int limit, int lowestLimit) {
  return (limit - lowestLimit) / UnitsPerStep;
}

double milliseconds(int limit) {
  return limit * MillisecondsPerUnit;
}

// Five characters wide, as the timer's tools have always shown a limit.
QString millisecondsText(int limit) {
  return NumberText().decimal(milliseconds(limit), ShownDecimals, 5);
}

// The trackbar step nearest to a limit typed in milliseconds; halfway
// between two goes up. It may lie past either end of the trackbar.
double nearestStep(double typed, int lowestLimit) {
  constexpr double Tolerance = 1e-6;  // of a step, for the binary fraction
  const double steps = (typed / MillisecondsPerUnit - lowestLimit) / UnitsPerStep;
  return std::floor(steps + 0.5 + Tolerance);
}

std::uint8_t channelOf(Servo servo) {
  return static_cast<std::uint8_t>('0' + static_cast<int>(servo));
}

}  // namespace

LimitWindow::LimitWindow(const Parts& parts, QWidget* parent)
    : QDialog(parent), parts_(parts), image_(parts.model.image()) {
  setWindowTitle("Limit Setup");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(DialogUnits::dialogFont());
  createControls(DialogUnits(font()));
  setUpWindow();
  // Once the window is up, so that the notice shows over it.
  QTimer::singleShot(0, this, &LimitWindow::tellBroughtIntoRange);
}

// Made in the order the user tabs through them.
void LimitWindow::createControls(const DialogUnits& units) {
  setFixedSize(units.x(172 + Wider), units.y(230));
  for (const ServoRow& row : Rows) {
    createServoControls(units, row.servo, row.sliderTop, row.textTop);
  }
  QPushButton* cancel = createButton("&Cancel", units.rect(56 + Wider, 209, 50, 14));
  connect(cancel, &QPushButton::clicked, this, &LimitWindow::reject);
  QPushButton* ok = createButton("&OK", units.rect(115 + Wider, 209, 50, 14));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &LimitWindow::accept);
  createLabelsAndFrames(units);
  QPushButton* read = createButton("&Read", units.rect(7, 7, 50, 14));
  connect(read, &QPushButton::clicked, this, &LimitWindow::readLimitsFromTimer);
  QPushButton* program = createButton("&Program", units.rect(65, 7, 50, 14));
  connect(program, &QPushButton::clicked, this, &LimitWindow::programLimitsIntoTimer);
}

void LimitWindow::createServoControls(const DialogUnits& units, Servo servo, int sliderTop,
                                      int textTop) {
  const QString name = servoName(servo);
  ServoControls& servoControls = controls(servo);
  servoControls.lower = createSlider(name + " lower limit", units.rect(13, sliderTop, 68, 15));
  servoControls.lowerEdit =
      createEdit(name + " lower limit in ms", units.rect(83, sliderTop, 26, 14),
                 servoControls.lower, LowestLowerLimit);
  servoControls.lowerText = createText(name + " lower limit, ms", units.rect(35, textTop, 40, 14));
  const int upperLeft = 92 + UpperShift;
  servoControls.upper =
      createSlider(name + " upper limit", units.rect(upperLeft, sliderTop, 68, 15));
  servoControls.upperEdit =
      createEdit(name + " upper limit in ms", units.rect(upperLeft + 70, sliderTop, 26, 14),
                 servoControls.upper, LowestUpperLimit);
  servoControls.upperText =
      createText(name + " upper limit, ms", units.rect(97 + UpperShift, textTop, 40, 14));
}

// Every scroll notification of a trackbar previews its limit, whatever its
// kind: each movement of a drag, the end of a drag, each action, and the
// end-of-action notification that follows every action. The slider's
// signals stand in for them so:
// - an action (arrow, page, Home and End keys, a click beside the thumb, the
//   wheel, triggerAction) is actionTriggered, with the slider already at its
//   new position; the end-of-action notification that follows every action
//   has no signal of its own and is answered at once after it, so one arrow
//   key press previews the same limit twice;
// - a movement while the thumb is dragged is actionTriggered with the thumb
//   held down (SliderMove), once per new position;
// - the end of a drag is sliderReleased.
QSlider* LimitWindow::createSlider(const QString& name, QRect rect) {
  auto* slider = new QSlider(Qt::Horizontal, this);
  slider->setGeometry(rect);
  slider->setAccessibleName(name);
  slider->setTickPosition(QSlider::NoTicks);
  connect(slider, &QSlider::actionTriggered, this, [this, slider] { followSlider(slider); });
  connect(slider, &QSlider::sliderReleased, this, [this, slider] { applyLimitSlider(slider); });
  connect(slider, &QSlider::valueChanged, this, [this, slider] { followValue(slider); });
  return slider;
}

DecimalEdit* LimitWindow::createEdit(const QString& name, QRect rect, QSlider* slider,
                                     int lowestLimit) {
  const int highestLimit = lowestLimit + UnitsPerStep * LastPosition;
  auto* edit = new DecimalEdit(milliseconds(highestLimit), ShownDecimals, this);
  edit->setGeometry(rect);
  edit->setAccessibleName(name);
  const NumberText numbers;
  edit->setToolTip(rangeTip(slider->accessibleName(), "ms",
                            numbers.decimal(milliseconds(lowestLimit), ShownDecimals),
                            numbers.decimal(milliseconds(highestLimit), ShownDecimals),
                            numbers.decimal(milliseconds(UnitsPerStep), ShownDecimals)));
  edit->showValue(milliseconds(lowestLimit));
  connect(edit, &DecimalEdit::typed, this,
          [this, slider, lowestLimit](double typed) { takeTyped(slider, lowestLimit, typed); });
  return edit;
}

QLineEdit* LimitWindow::createText(const QString& name, QRect rect) {
  auto* text = new ReadOnlyField(this);
  text->setGeometry(rect);
  text->setAccessibleName(name);
  // Only shows what its trackbar holds: Tab passes it by, and a click may
  // still select its text.
  text->setFocusPolicy(Qt::ClickFocus);
  return text;
}

QPushButton* LimitWindow::createButton(const QString& text, QRect rect) {
  auto* button = new QPushButton(text, this);
  button->setGeometry(rect);
  button->setAccessibleName(QString(text).remove('&'));
  return button;
}

void LimitWindow::createLabelsAndFrames(const DialogUnits& units) {
  for (const ServoRow& row : Rows) {
    auto* ms = new QLabel("ms", this);
    ms->setGeometry(units.rect(82 + UpperShift / 2, row.labelTop, 10, 8));
  }
  for (const ServoRow& row : Rows) {
    auto* frame = new QGroupBox(row.name, this);
    frame->setGeometry(units.rect(7, row.frameTop, 158 + Wider, 47));
    frame->lower();  // a frame only: it must not cover the controls inside it
  }
}

void LimitWindow::setUpWindow() {
  for (ServoControls& servo : servos_) {
    servo.lower->setRange(0, LastPosition);
    servo.upper->setRange(0, LastPosition);
  }
  exchangeLimits(false);
}

void LimitWindow::exchangeLimits(bool toImage) {
  if (toImage) {
    storeLimits();
  } else {
    showLimits();
  }
}

// The stored limits are added as plain integers, not 16-bit ones, so that
// an upper limit past 65535 is clamped rather than wrapped around.
void LimitWindow::showLimits() {
  const QScopedValueRollback moving(movingSliders_, true);
  for (const ServoRow& row : Rows) {
    const int lower = image_.word(TimerImage::lowerPulseLimitOffset(row.servo));
    controls(row.servo).lower->setValue(positionOf(lower, LowestLowerLimit));
  }
  for (const ServoRow& row : Rows) {
    const int lower = image_.word(TimerImage::lowerPulseLimitOffset(row.servo));
    const int span = image_.word(TimerImage::pulseSpanOffset(row.servo));
    controls(row.servo).upper->setValue(positionOf(lower + span, LowestUpperLimit));
  }
  for (const ServoRow& row : Rows) {
    applyLimitSlider(controls(row.servo).lower);
  }
}

void LimitWindow::storeLimits() {
  for (const ServoRow& row : Rows) {
    const ServoControls& servo = controls(row.servo);
    const int lower = lowerLimit(servo.lower->sliderPosition());
    const int upper = upperLimit(servo.upper->sliderPosition());
    image_.setWord(TimerImage::lowerPulseLimitOffset(row.servo), static_cast<std::uint16_t>(lower));
    image_.setWord(TimerImage::pulseSpanOffset(row.servo),
                   static_cast<std::uint16_t>(upper - lower));
  }
}

// Only the limits go back: the rest of the configuration is not this
// window's.
void LimitWindow::commit(const QString& step) {
  TimerImage after = parts_.model.image();
  std::ranges::copy(image_.limitsBlock(), after.limitsBlock().begin());
  parts_.model.edit(step, after);
}

// A limit the trackbars cannot show as it is stored would change unseen at
// OK or Program.
void LimitWindow::tellBroughtIntoRange() {
  QStringList fields;
  TimerImage shown = image_;
  storeLimits();
  std::swap(shown, image_);
  for (const ServoRow& row : Rows) {
    const std::size_t lowerAt = TimerImage::lowerPulseLimitOffset(row.servo);
    const std::size_t spanAt = TimerImage::pulseSpanOffset(row.servo);
    const std::pair<QString, std::array<int, 2>> limits[] = {
        {" lower limit, ms", {image_.word(lowerAt), shown.word(lowerAt)}},
        {" upper limit, ms",
         {image_.word(lowerAt) + image_.word(spanAt), shown.word(lowerAt) + shown.word(spanAt)}}};
    for (const auto& [which, values] : limits) {
      if (values[0] != values[1]) {
        fields << QString("%1%2 %3 \u2192 %4")
                      .arg(row.name, which, NumberText().brief(milliseconds(values[0]), 6),
                           millisecondsText(values[1]).trimmed());
      }
    }
  }
  RangeNotice::show(*this, fields);
}

void LimitWindow::applyLimitSlider(QSlider* slider) {
  for (const ServoRow& row : Rows) {
    const ServoControls& servo = controls(row.servo);
    const int upper = upperLimit(servo.upper->sliderPosition());
    if (slider == servo.lower) {
      const int lower = lowerLimit(slider->sliderPosition());
      servo.lowerText->setText(millisecondsText(lower));
      servo.upperText->setText(millisecondsText(upper));
      servo.lowerEdit->showValue(milliseconds(lower));
      servo.upperEdit->showValue(milliseconds(upper));
      parts_.live.sendLivePulse(this, channelOf(row.servo), static_cast<std::uint16_t>(lower));
      return;
    }
    if (slider == servo.upper) {
      servo.upperText->setText(millisecondsText(upper));
      servo.upperEdit->showValue(milliseconds(upper));
      parts_.live.sendLivePulse(this, channelOf(row.servo), static_cast<std::uint16_t>(upper));
      return;
    }
  }
}

// A value set past the trackbar's actions (an assistive tool sets it
// through the trackbar's accessibility) is shown and previewed as a
// movement is. The window's own moves, and the actions, have shown theirs.
void LimitWindow::followValue(QSlider* slider) {
  if (movingSliders_) {
    return;
  }
  for (const ServoControls& servo : servos_) {
    if (slider == servo.lower || slider == servo.upper) {
      const bool lower = slider == servo.lower;
      const int limit = lower ? lowerLimit(slider->value()) : upperLimit(slider->value());
      if ((lower ? servo.lowerText : servo.upperText)->text() != millisecondsText(limit)) {
        applyLimitSlider(slider);
      }
      return;
    }
  }
}

void LimitWindow::followSlider(QSlider* slider) {
  applyLimitSlider(slider);
  if (!slider->isSliderDown()) {
    applyLimitSlider(slider);
  }
}

// A limit typed moves its trackbar to the nearest step and then does what
// the trackbar moving does: the fields show it and, with Manual Config on,
// the servo goes there. A limit that lands where the trackbar stands
// sends nothing. One past the trackbar's ends lands on the end, and the
// notice names it, as it names the limits a file brought.
void LimitWindow::takeTyped(QSlider* slider, int lowestLimit, double typed) {
  const double step = nearestStep(typed, lowestLimit);
  const int position = static_cast<int>(std::clamp(step, 0.0, static_cast<double>(LastPosition)));
  if (position != slider->sliderPosition()) {
    const QScopedValueRollback moving(movingSliders_, true);
    slider->setValue(position);
    applyLimitSlider(slider);
  }
  if (static_cast<double>(position) != step) {
    RangeNotice::show(
        *this, {QString("%1, ms %2 \u2192 %3")
                    .arg(slider->accessibleName(), NumberText().brief(typed, 6),
                         millisecondsText(lowestLimit + UnitsPerStep * position).trimmed())});
  }
}

// A button's letter presses it with the focus still in an edit: what is
// typed there counts first.
void LimitWindow::finishTyping() {
  for (ServoControls& servo : servos_) {
    servo.lowerEdit->finishTyping();
    servo.upperEdit->finishTyping();
  }
}

// What was read is in the copy already; the trackbars show it only once
// the read has said so and let the port go. The limits read are a step of
// the configuration at once, as the timer's values.
void LimitWindow::readLimitsFromTimer() {
  finishTyping();
  if (parts_.transfers.readLimits(this, image_)) {
    commit("Read limits");
    exchangeLimits(false);
  }
}

// What is programmed stays in the configuration.
void LimitWindow::programLimitsIntoTimer() {
  finishTyping();
  exchangeLimits(true);
  commit("Program limits");
  parts_.transfers.programLimits(this);
}

void LimitWindow::accept() {
  finishTyping();
  exchangeLimits(true);
  commit("Limits");
  QDialog::accept();
}

LimitWindow::ServoControls& LimitWindow::controls(Servo servo) {
  return servos_.at(static_cast<std::size_t>(servo));
}

}  // namespace vantrel
