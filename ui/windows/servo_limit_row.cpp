// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/servo_limit_row.h"

#include <QLineEdit>
#include <QSlider>
#include <array>
#include <cmath>
#include <utility>

#include "ui/widgets/decimal_edit.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/number_text.h"
#include "ui/widgets/range_tip.h"
#include "ui/widgets/read_only_field.h"

namespace vantrel {

namespace {

constexpr int LastPosition = ServoLimitRow::LastPosition;
constexpr int LowestLowerLimit = 2800;  // 0.70 ms
constexpr int LowestUpperLimit = 7200;  // 1.80 ms
constexpr int UnitsPerStep = 40;        // 10 microseconds
constexpr double MillisecondsPerUnit = 0.00025;
constexpr int ShownDecimals = 2;  // one trackbar step
// The upper trackbar and its field stand right of the window's first
// layout by this many dialog units, to make room for the edits.
constexpr int UpperShift = 25;

constexpr const char* ServoNames[] = {"Stabilizer", "Wing", "Rudder"};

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

}  // namespace

ServoLimitRow::ServoLimitRow(Servo servo, QWidget* window, const DialogUnits& units, Place place)
    : servo_(servo), window_(window) {
  const QString name = ServoNames[static_cast<std::size_t>(servo)];
  lower_ = createSlider(name + " lower limit", units.rect(13, place.sliderTop, 68, 15));
  lowerEdit_ = createEdit(name + " lower limit in ms", units.rect(83, place.sliderTop, 26, 14),
                          lower_, LowestLowerLimit);
  lowerText_ = createText(name + " lower limit, ms", units.rect(35, place.textTop, 40, 14));
  const int upperLeft = 92 + UpperShift;
  upper_ = createSlider(name + " upper limit", units.rect(upperLeft, place.sliderTop, 68, 15));
  upperEdit_ = createEdit(name + " upper limit in ms",
                          units.rect(upperLeft + 70, place.sliderTop, 26, 14), upper_,
                          LowestUpperLimit);
  upperText_ =
      createText(name + " upper limit, ms", units.rect(97 + UpperShift, place.textTop, 40, 14));
}

int ServoLimitRow::lowestLimit(bool lower) {
  return lower ? LowestLowerLimit : LowestUpperLimit;
}

int ServoLimitRow::limitAt(int position, int lowestLimit) {
  return lowestLimit + UnitsPerStep * position;
}

// Halfway between two steps goes up.
double ServoLimitRow::nearestPosition(double typed, int lowestLimit) {
  constexpr double Tolerance = 1e-6;  // of a step, for the binary fraction
  const double steps = (typed / MillisecondsPerUnit - lowestLimit) / UnitsPerStep;
  return std::floor(steps + 0.5 + Tolerance);
}

// Five characters wide, as the timer's tools have always shown a limit.
QString ServoLimitRow::millisecondsText(int limit) {
  return NumberText().decimal(milliseconds(limit), ShownDecimals, 5);
}

QSlider* ServoLimitRow::createSlider(const QString& name, QRect rect) {
  auto* slider = new QSlider(Qt::Horizontal, window_);
  slider->setGeometry(rect);
  slider->setAccessibleName(name);
  slider->setTickPosition(QSlider::NoTicks);
  return slider;
}

DecimalEdit* ServoLimitRow::createEdit(const QString& name, QRect rect, QSlider* slider,
                                       int lowestLimit) {
  const int highestLimit = lowestLimit + UnitsPerStep * LastPosition;
  auto* edit = new DecimalEdit(milliseconds(highestLimit), ShownDecimals, window_);
  edit->setGeometry(rect);
  edit->setAccessibleName(name);
  const NumberText numbers;
  edit->setToolTip(rangeTip(slider->accessibleName(), "ms",
                            numbers.decimal(milliseconds(lowestLimit), ShownDecimals),
                            numbers.decimal(milliseconds(highestLimit), ShownDecimals),
                            numbers.decimal(milliseconds(UnitsPerStep), ShownDecimals)));
  edit->showValue(milliseconds(lowestLimit));
  return edit;
}

QLineEdit* ServoLimitRow::createText(const QString& name, QRect rect) {
  auto* text = new ReadOnlyField(window_);
  text->setGeometry(rect);
  text->setAccessibleName(name);
  // Only shows what its trackbar holds: Tab passes it by, and a click may
  // still select its text.
  text->setFocusPolicy(Qt::ClickFocus);
  return text;
}

void ServoLimitRow::setUpRanges() {
  lower_->setRange(0, LastPosition);
  upper_->setRange(0, LastPosition);
}

void ServoLimitRow::moveLower(const TimerImage& image) {
  const int lower = image.word(TimerImage::lowerPulseLimitOffset(servo_));
  lower_->setValue(positionOf(lower, LowestLowerLimit));
}

// The stored limits are added as plain integers, not 16-bit ones, so that
// an upper limit past 65535 is clamped rather than wrapped around.
void ServoLimitRow::moveUpper(const TimerImage& image) {
  const int lower = image.word(TimerImage::lowerPulseLimitOffset(servo_));
  const int span = image.word(TimerImage::pulseSpanOffset(servo_));
  upper_->setValue(positionOf(lower + span, LowestUpperLimit));
}

void ServoLimitRow::store(TimerImage& image) const {
  const int lower = lowerLimit(lower_->sliderPosition());
  const int upper = upperLimit(upper_->sliderPosition());
  image.setWord(TimerImage::lowerPulseLimitOffset(servo_), static_cast<std::uint16_t>(lower));
  image.setWord(TimerImage::pulseSpanOffset(servo_), static_cast<std::uint16_t>(upper - lower));
}

std::optional<std::uint16_t> ServoLimitRow::show(const QSlider* slider) {
  const int upper = upperLimit(upper_->sliderPosition());
  if (slider == lower_) {
    const int lower = lowerLimit(slider->sliderPosition());
    lowerText_->setText(millisecondsText(lower));
    upperText_->setText(millisecondsText(upper));
    lowerEdit_->showValue(milliseconds(lower));
    upperEdit_->showValue(milliseconds(upper));
    return static_cast<std::uint16_t>(lower);
  }
  if (slider == upper_) {
    upperText_->setText(millisecondsText(upper));
    upperEdit_->showValue(milliseconds(upper));
    return static_cast<std::uint16_t>(upper);
  }
  return std::nullopt;
}

bool ServoLimitRow::unshown(const QSlider* slider) const {
  const bool lower = slider == lower_;
  const int limit = lower ? lowerLimit(slider->value()) : upperLimit(slider->value());
  return (lower ? lowerText_ : upperText_)->text() != millisecondsText(limit);
}

QStringList ServoLimitRow::broughtIntoRange(const TimerImage& stored,
                                            const TimerImage& shown) const {
  QStringList fields;
  const std::size_t lowerAt = TimerImage::lowerPulseLimitOffset(servo_);
  const std::size_t spanAt = TimerImage::pulseSpanOffset(servo_);
  const std::pair<QString, std::array<int, 2>> limits[] = {
      {" lower limit, ms", {stored.word(lowerAt), shown.word(lowerAt)}},
      {" upper limit, ms",
       {stored.word(lowerAt) + stored.word(spanAt), shown.word(lowerAt) + shown.word(spanAt)}}};
  for (const auto& [which, values] : limits) {
    if (values[0] != values[1]) {
      fields << QString("%1%2 %3 \u2192 %4")
                    .arg(ServoNames[static_cast<std::size_t>(servo_)], which,
                         NumberText().brief(milliseconds(values[0]), 6),
                         millisecondsText(values[1]).trimmed());
    }
  }
  return fields;
}

void ServoLimitRow::finishTyping() {
  lowerEdit_->finishTyping();
  upperEdit_->finishTyping();
}

}  // namespace vantrel
