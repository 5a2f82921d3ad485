// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/servo_limit_row.h"

#include <QLineEdit>
#include <QSlider>
#include <cmath>

#include "config/image_field.h"
#include "ui/dialogs/range_notice.h"
#include "ui/widgets/decimal_edit.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/field_help.h"
#include "ui/widgets/field_names.h"
#include "ui/widgets/number_text.h"
#include "ui/widgets/read_only_field.h"

namespace vantrel {

namespace {

// The upper trackbar and its field stand right of the window's first
// layout by this many dialog units, to make room for the edits.
constexpr int UpperShift = 25;

int lastPosition(const ImageField& field) {
  const FieldRange range = field.range();
  return (range.highest - range.lowest) / range.grid;
}

// "Wing lower limit", as the window names the trackbar.
QString sliderName(const ImageField& field) {
  return FieldNames::shortLabel(field);
}

}  // namespace

ServoLimitRow::ServoLimitRow(Servo servo, QWidget* window, const DialogUnits& units, Place place)
    : servo_(servo),
      window_(window),
      lowerField_(ImageField::At(TimerImage::lowerPulseLimitOffset(servo))),
      upperField_(ImageField::At(TimerImage::pulseSpanOffset(servo))) {
  lower_ = createSlider(lowerField_, units.rect(13, place.sliderTop, 68, 15));
  lowerEdit_ = createEdit(lowerField_, units.rect(83, place.sliderTop, 26, 14));
  lowerText_ = createText(lowerField_, units.rect(35, place.textTop, 40, 14));
  const int upperLeft = 92 + UpperShift;
  upper_ = createSlider(upperField_, units.rect(upperLeft, place.sliderTop, 68, 15));
  upperEdit_ = createEdit(upperField_, units.rect(upperLeft + 70, place.sliderTop, 26, 14));
  upperText_ = createText(upperField_, units.rect(97 + UpperShift, place.textTop, 40, 14));
}

QSlider* ServoLimitRow::createSlider(const ImageField& field, QRect rect) {
  auto* slider = new QSlider(Qt::Horizontal, window_);
  slider->setGeometry(rect);
  slider->setAccessibleName(sliderName(field));
  slider->setTickPosition(QSlider::NoTicks);
  slider->setRange(0, lastPosition(field));
  FieldHelp::giveTo(slider, field);
  return slider;
}

DecimalEdit* ServoLimitRow::createEdit(const ImageField& field, QRect rect) {
  auto* edit = new DecimalEdit(field.shownHighest(), field.decimals(), window_);
  edit->setGeometry(rect);
  //: an edit's name for a screen reader: %1 names the limit, %2 is its unit
  edit->setAccessibleName(
      tr("%1 in %2").arg(sliderName(field), FieldHelp::text(field.shownUnit())));
  FieldHelp::giveTo(edit, field);
  edit->showValue(field.shownLowest());
  return edit;
}

QLineEdit* ServoLimitRow::createText(const ImageField& field, QRect rect) {
  auto* text = new ReadOnlyField(window_);
  text->setGeometry(rect);
  text->setAccessibleName(FieldNames::controlName(field));
  // Only shows what its trackbar holds: Tab passes it by, and a click may
  // still select its text.
  text->setFocusPolicy(Qt::ClickFocus);
  return text;
}

const ImageField& ServoLimitRow::fieldOf(const QSlider* slider) const {
  return slider == lower_ ? lowerField_ : upperField_;
}

int ServoLimitRow::limitAt(const ImageField& field, int position) const {
  return field.range().lowest + field.range().grid * position;
}

// Signed and truncating toward zero, so that a stored limit off the grid
// goes to the grid point nearer the lowest limit; one outside the range is
// left to the trackbar, which clamps it.
int ServoLimitRow::positionOf(const ImageField& field, int limit) const {
  return (limit - field.range().lowest) / field.range().grid;
}

// Five characters wide, as the timer's tools have always shown a limit.
QString ServoLimitRow::millisecondsText(const ImageField& field, int limit) const {
  return NumberText().decimal(field.toShown(limit), field.decimals(), 5);
}

void ServoLimitRow::moveLower(const TimerImage& image) {
  lower_->setValue(positionOf(lowerField_, lowerField_.value(image)));
}

// The upper limit is the lower one plus the span, as plain integers, so
// that one past 65535 is clamped rather than wrapped around.
void ServoLimitRow::moveUpper(const TimerImage& image) {
  upper_->setValue(positionOf(upperField_, upperField_.value(image)));
}

void ServoLimitRow::store(TimerImage& image) const {
  lowerField_.setValue(image, limitAt(lowerField_, lower_->sliderPosition()));
  upperField_.setValue(image, limitAt(upperField_, upper_->sliderPosition()));
}

std::optional<std::uint16_t> ServoLimitRow::show(const QSlider* slider) {
  const int upper = limitAt(upperField_, upper_->sliderPosition());
  if (slider == lower_) {
    const int lower = limitAt(lowerField_, slider->sliderPosition());
    lowerText_->setText(millisecondsText(lowerField_, lower));
    upperText_->setText(millisecondsText(upperField_, upper));
    lowerEdit_->showValue(lowerField_.toShown(lower));
    upperEdit_->showValue(upperField_.toShown(upper));
    return static_cast<std::uint16_t>(lower);
  }
  if (slider == upper_) {
    upperText_->setText(millisecondsText(upperField_, upper));
    upperEdit_->showValue(upperField_.toShown(upper));
    return static_cast<std::uint16_t>(upper);
  }
  return std::nullopt;
}

bool ServoLimitRow::unshown(const QSlider* slider) const {
  const ImageField& field = fieldOf(slider);
  const QLineEdit* text = slider == lower_ ? lowerText_ : upperText_;
  return text->text() != millisecondsText(field, limitAt(field, slider->value()));
}

// Halfway between two steps goes up.
double ServoLimitRow::nearestPosition(const QSlider* slider, double typed) const {
  constexpr double Tolerance = 1e-6;  // of a step, for the binary fraction
  const ImageField& field = fieldOf(slider);
  const double steps = (typed - field.toShown(field.range().lowest)) /
                       (field.toShown(field.range().grid) - field.toShown(0));
  return std::floor(steps + 0.5 + Tolerance);
}

QString ServoLimitRow::shownAt(const QSlider* slider, int position) const {
  const ImageField& field = fieldOf(slider);
  return millisecondsText(field, limitAt(field, position)).trimmed();
}

QStringList ServoLimitRow::broughtIntoRange(const TimerImage& stored) const {
  QStringList fields;
  for (const ImageField* field : {&lowerField_, &upperField_}) {
    const int value = field->value(stored);
    if (!field->canShow(value)) {
      fields << QString("%1 %2 %3 \u2192 %4")
                    .arg(FieldHelp::text(field->servoCaption()), FieldHelp::text(field->caption()),
                         RangeNotice::shownValue(*field, value),
                         RangeNotice::shownValue(*field, field->broughtIntoRange(value)));
    }
  }
  return fields;
}

void ServoLimitRow::finishTyping() {
  lowerEdit_->finishTyping();
  upperEdit_->finishTyping();
}

}  // namespace vantrel
