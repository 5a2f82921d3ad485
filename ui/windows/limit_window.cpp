// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/limit_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "config/image_field.h"
#include "ui/commands/image_transfers.h"
#include "ui/commands/live_positioning.h"
#include "ui/dialogs/range_notice.h"
#include "ui/model/configuration_model.h"
#include "ui/widgets/button_fit.h"
#include "ui/widgets/decimal_edit.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/field_help.h"
#include "ui/widgets/number_text.h"
#include "ui/windows/servo_limit_row.h"

namespace vantrel {

namespace {

// The edits beside the trackbars widen the window by this many dialog
// units; the "ms" labels move right by half of UpperShift.
constexpr int Wider = 54;
constexpr int UpperShift = 25;

struct ServoPlace {
  Servo servo;
  ServoLimitRow::Place row;
  int labelTop;
  int frameTop;
};

constexpr std::array<ServoPlace, ServoCount> Places{{
    {Servo::Stabilizer, {53, 69}, 72, 42},
    {Servo::Wing, {108, 125}, 129, 98},
    {Servo::Rudder, {164, 181}, 184, 153},
}};

std::uint8_t channelOf(Servo servo) {
  return static_cast<std::uint8_t>('0' + static_cast<int>(servo));
}

}  // namespace

LimitWindow::LimitWindow(const Parts& parts, QWidget* parent)
    : QDialog(parent), parts_(parts), image_(parts.model.image()) {
  setWindowTitle(tr("Limit Setup"));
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
  rows_.reserve(ServoCount);
  for (const ServoPlace& place : Places) {
    rows_.emplace_back(place.servo, this, units, place.row);
    connectRow(rows_.back());
  }
  QPushButton* cancel = createButton(tr("&Cancel"), units.rect(56 + Wider, 209, 50, 14));
  connect(cancel, &QPushButton::clicked, this, &LimitWindow::reject);
  QPushButton* ok = createButton(tr("&OK"), units.rect(115 + Wider, 209, 50, 14));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &LimitWindow::accept);
  createLabelsAndFrames(units);
  //: reads the servos' limits from the timer
  QPushButton* read = createButton(tr("&Read"), units.rect(7, 7, 50, 14));
  connect(read, &QPushButton::clicked, this, &LimitWindow::readLimitsFromTimer);
  //: writes the servos' limits into the timer
  QPushButton* program = createButton(tr("&Program"), units.rect(65, 7, 50, 14));
  connect(program, &QPushButton::clicked, this, &LimitWindow::programLimitsIntoTimer);
  fitRowToText({cancel, ok}, true);
  fitRowToText({read, program}, false);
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
void LimitWindow::connectRow(const ServoLimitRow& row) {
  for (QSlider* slider : {row.lower(), row.upper()}) {
    connect(slider, &QSlider::actionTriggered, this, [this, slider] { followSlider(slider); });
    connect(slider, &QSlider::sliderReleased, this, [this, slider] { applyLimitSlider(slider); });
    connect(slider, &QSlider::valueChanged, this, [this, slider] { followValue(slider); });
  }
  for (const auto& [edit, slider] :
       {std::pair{row.lowerEdit(), row.lower()}, std::pair{row.upperEdit(), row.upper()}}) {
    connect(edit, &DecimalEdit::typed, this,
            [this, &row, slider](double typed) { takeTyped(row, slider, typed); });
  }
}

QPushButton* LimitWindow::createButton(const QString& text, QRect rect) {
  auto* button = new QPushButton(text, this);
  button->setGeometry(rect);
  button->setAccessibleName(QString(text).remove('&'));
  return button;
}

void LimitWindow::createLabelsAndFrames(const DialogUnits& units) {
  for (const ServoPlace& place : Places) {
    //: milliseconds, the unit of the limits beside it
    auto* ms = new QLabel(tr("ms"), this);
    // Centred where it stands, wider where a language writes the unit longer.
    QRect room = units.rect(82 + UpperShift / 2, place.labelTop, 10, 8);
    const int lacking = std::max(0, ms->sizeHint().width() - room.width());
    room.adjust(-lacking / 2, 0, lacking - lacking / 2, 0);
    ms->setGeometry(room);
  }
  for (const ServoPlace& place : Places) {
    // Named as the field table names the servo.
    const ImageField& lower = ImageField::At(TimerImage::lowerPulseLimitOffset(place.servo));
    auto* frame = new QGroupBox(FieldHelp::text(lower.servoCaption()), this);
    frame->setGeometry(units.rect(7, place.frameTop, 158 + Wider, 47));
    frame->lower();  // a frame only: it must not cover the controls inside it
  }
}

void LimitWindow::setUpWindow() {
  exchangeLimits(false);
}

void LimitWindow::exchangeLimits(bool toImage) {
  if (toImage) {
    storeLimits();
  } else {
    showLimits();
  }
}

// The window's own moves are no movement of the user's: the trackbars tell
// nothing of them, and the lower limits are shown and previewed after.
void LimitWindow::showLimits() {
  for (ServoLimitRow& row : rows_) {
    const QSignalBlocker quiet(row.lower());
    row.moveLower(image_);
  }
  for (ServoLimitRow& row : rows_) {
    const QSignalBlocker quiet(row.upper());
    row.moveUpper(image_);
  }
  for (const ServoLimitRow& row : rows_) {
    applyLimitSlider(row.lower());
  }
}

void LimitWindow::storeLimits() {
  for (const ServoLimitRow& row : rows_) {
    row.store(image_);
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
  for (const ServoLimitRow& row : rows_) {
    fields << row.broughtIntoRange(image_);
  }
  RangeNotice::show(this, fields);
}

void LimitWindow::applyLimitSlider(QSlider* slider) {
  for (ServoLimitRow& row : rows_) {
    if (const std::optional<std::uint16_t> pulse = row.show(slider)) {
      parts_.live.sendLivePulse(this, channelOf(row.servo()), *pulse);
      return;
    }
  }
}

// A value set past the trackbar's actions (an assistive tool sets it
// through the trackbar's accessibility) is shown and previewed as a
// movement is. The window's own moves, and the actions, have shown theirs.
void LimitWindow::followValue(QSlider* slider) {
  for (const ServoLimitRow& row : rows_) {
    if ((slider == row.lower() || slider == row.upper()) && row.unshown(slider)) {
      applyLimitSlider(slider);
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
void LimitWindow::takeTyped(const ServoLimitRow& row, QSlider* slider, double typed) {
  const double step = row.nearestPosition(slider, typed);
  const int position =
      static_cast<int>(std::clamp(step, 0.0, static_cast<double>(slider->maximum())));
  if (position != slider->sliderPosition()) {
    {
      const QSignalBlocker quiet(slider);
      slider->setValue(position);
    }
    applyLimitSlider(slider);
  }
  if (static_cast<double>(position) != step) {
    //: %1 names the limit, %2 is the value typed, %3 the one the trackbar took
    RangeNotice::show(this, {tr("%1, ms %2 \u2192 %3")
                                 .arg(slider->accessibleName(), NumberText().brief(typed, 6),
                                      row.shownAt(slider, position))});
  }
}

// A button's letter presses it with the focus still in an edit: what is
// typed there counts first.
void LimitWindow::finishTyping() {
  for (ServoLimitRow& row : rows_) {
    row.finishTyping();
  }
}

// What was read is in the copy already; the trackbars show it only once
// the read has said so and let the port go. The limits read are a step of
// the configuration at once, as the timer's values.
void LimitWindow::readLimitsFromTimer() {
  finishTyping();
  if (parts_.transfers.readLimits(this, image_)) {
    commit(tr("Read limits"));
    exchangeLimits(false);
  }
}

// What is programmed stays in the configuration.
void LimitWindow::programLimitsIntoTimer() {
  finishTyping();
  exchangeLimits(true);
  commit(tr("Program limits"));
  parts_.transfers.programLimits(this);
}

void LimitWindow::accept() {
  finishTyping();
  exchangeLimits(true);
  //: the step of the configuration the limit window's OK makes
  commit(tr("Limits"));
  QDialog::accept();
}

}  // namespace vantrel
