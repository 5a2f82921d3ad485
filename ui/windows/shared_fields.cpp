// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/shared_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

#include "config/voltage_code.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/number_scan.h"
#include "ui/widgets/number_text.h"
#include "ui/widgets/range_tip.h"
#include "ui/widgets/spin_edit.h"

namespace vantrel {

namespace {

constexpr int GoToEntries = 17;

constexpr int LabelGap = 2;  // dialog units between a text and the control right of it

// The pixels a label's or a check box's text needs across, with a check
// box's box; none for other controls.
int textRoom(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    return label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).width() + 1;
  }
  if (qobject_cast<const QCheckBox*>(control) != nullptr) {
    return control->sizeHint().width();
  }
  return 0;
}

bool overlaps(std::size_t from, std::size_t to, std::size_t offset, std::size_t length) {
  return offset < to && from < offset + length;
}

int checkState(const QCheckBox* box) {
  switch (box->checkState()) {
    case Qt::Checked:
      return 1;
    case Qt::PartiallyChecked:
      return 2;
    default:
      return 0;
  }
}

// A stored 2 shows half-ticked; anything else but 1 shows unticked.
void setCheckState(QCheckBox* box, int state) {
  box->setTristate(state == 2);
  box->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

}  // namespace

SharedFields::SharedFields(ConfigurationModel& model, QWidget* window, const DialogUnits& units,
                           int wider)
    : QObject(window), model_(model), window_(window), rowUnits_(units) {
  createFlags(units);
  createTimeouts(units);
  createGoTo(units);
  placeRow();
  createVoltages(units, wider);
  connect(&model_, &ConfigurationModel::changed, this,
          [this](std::size_t offset, std::size_t length) { showChange(offset, length); });
  connect(&model_, &ConfigurationModel::replaced, this, &SharedFields::showValues);
  showValues();
}

// A box shown half-ticked for a stored 2 becomes a plain two-state box
// again as soon as the user changes it. The state is followed however the
// user changes it: a click, the space bar, or an assistive tool working the
// box through its accessibility; the window's own writes are not the user's.
QCheckBox* SharedFields::createCheckBox(const DialogUnits& units, const QString& text, QRect rect) {
  auto* box = new QCheckBox(text, window_);
  box->setGeometry(units.rect(rect.x(), rect.y(), rect.width(), rect.height()));
  rowPlaces_.push_back({box, rect});
  box->setAccessibleName(QString(text).remove('&'));
  connect(box, &QCheckBox::stateChanged, this, [this, box] {
    if (!fillingControls_) {
      box->setTristate(false);
    }
  });
  return box;
}

SpinEdit* SharedFields::createSpin(const DialogUnits& units, QRect rect, const QString& label,
                                   QRect labelRect) {
  auto* spin = new SpinEdit(window_, SpinEdit::StyleA);
  spin->setGeometry(units.rect(rect.x(), rect.y(), rect.width(), rect.height()));
  spin->setName(label);
  auto* text = new QLabel(label, window_);
  text->setGeometry(
      units.rect(labelRect.x(), labelRect.y(), labelRect.width(), labelRect.height()));
  rowPlaces_.push_back({spin, rect});
  rowPlaces_.push_back({text, labelRect});
  text->setBuddy(spin->edit());
  connect(spin, &SpinEdit::positionChosen, this,
          [this, spin](bool byArrow) { commitSpin(spin, byArrow); });
  return spin;
}

void SharedFields::createFlags(const DialogUnits& units) {
  rdtBox_ = createCheckBox(units, "&RDT", {7, 303, 29, 10});
  ledBox_ = createCheckBox(units, "L&ED", {7, 313, 28, 10});
  soundBox_ = createCheckBox(units, "&Sound", {7, 324, 36, 10});
  powerSaveBox_ = createCheckBox(units, "&Power save", {7, 334, 53, 10});
  for (const auto& [box, offset] :
       {std::pair{rdtBox_, ImageOffset::rdtFlag}, std::pair{ledBox_, ImageOffset::ledFlag},
        std::pair{soundBox_, ImageOffset::soundFlag}}) {
    connect(box, &QCheckBox::stateChanged, this, [this, box, offset] {
      if (!fillingControls_) {
        commitFlag(box, offset);
      }
    });
  }
  connect(powerSaveBox_, &QCheckBox::stateChanged, this, [this] {
    if (!fillingControls_) {
      commitPowerSave();
    }
  });
}

void SharedFields::createTimeouts(const DialogUnits& units) {
  towErrorTimeout_ =
      createSpin(units, {157, 331, 40, 12}, "Tow error timeout, S", {65, 333, 67, 8});
  accelerateErrorTimeout_ =
      createSpin(units, {157, 303, 40, 12}, "Accelerate error timeout, S", {65, 306, 88, 8});
  powerOffTimeout_ =
      createSpin(units, {157, 317, 40, 12}, "Power off timeout, S", {65, 319, 67, 8});
  for (SpinEdit* spin : {towErrorTimeout_, accelerateErrorTimeout_, powerOffTimeout_}) {
    connect(spin, &SpinEdit::textChanged, this, [this, spin] { capTimeout(spin); });
  }
  towErrorTimeout_->setToolTip(rangeTip("Tow error timeout", "s", 0, 255));
  accelerateErrorTimeout_->setToolTip(rangeTip("Accelerate error timeout", "s", 0, 255));
  powerOffTimeout_->setToolTip(rangeTip("Power off timeout", "s", 1, 255));
  for (SpinEdit* spin : {towErrorTimeout_, accelerateErrorTimeout_}) {
    spin->setRange(0, 255);
  }
  powerOffTimeout_->setRange(1, 255);
}

void SharedFields::createGoTo(const DialogUnits& units) {
  goToList_ = new QComboBox(window_);
  goToList_->setGeometry(units.x(221), units.y(303), units.x(56), goToList_->sizeHint().height());
  goToList_->setAccessibleName("go to:");
  auto* goToLabel = new QLabel("go to:", window_);
  goToLabel->setGeometry(units.rect(200, 306, 20, 8));
  rowPlaces_.push_back({goToList_, {221, 303, 56, 12}});
  rowPlaces_.push_back({goToLabel, {200, 306, 20, 8}});
  goToLabel->setBuddy(goToList_);
  for (int step = 1; step < GoToEntries; ++step) {
    goToList_->addItem(QString::asprintf("Step %d", step));
  }
  goToList_->addItem("dethermalize");
  connect(goToList_, &QComboBox::activated, this, [this](int index) {
    TimerImage after = model_.image();
    after.setByte(ImageOffset::goToTarget, static_cast<std::uint8_t>(index));
    commit("Go to", after);
  });
}

// A voltage keeps to the converter's steps of 5300 mV / 1023, at the lowest
// voltage of its step, so that what is shown is exactly what the timer will
// compare against.
void SharedFields::createVoltages(const DialogUnits& units, int wider) {
  minFlyVoltage_ = createSpin(units, {362 + wider, 305, 40, 12}, "Min. fly voltage, mV",
                              {295 + wider, 308, 64, 8});
  placeVoltage(units);
  alarmVoltage_ =
      createSpin(units, {362 + wider, 318, 40, 12}, "Alarm Voltage, mV", {301 + wider, 322, 59, 8});
  placeVoltage(units);
  const NumberText numbers;
  for (const auto& [spin, what] :
       {std::pair{minFlyVoltage_, "Min. fly voltage"}, std::pair{alarmVoltage_, "Alarm voltage"}}) {
    spin->setToolTip(rangeTip(what, "mV", numbers.grouped(3000), numbers.grouped(5000), "about 5"));
    spin->setRange(3000, 5000);
    spin->setHoldable(
        [](int millivolts) { return MillivoltsFromCode(CodeFromMillivolts(millivolts)); });
    spin->setAcceleration(1000, 4);
  }
}

// The row's columns as wide as their texts: a check box or a label that
// needs more room than its column gives moves what stands right of it on
// its row over, and that column with it.
void SharedFields::placeRow() {
  for (const Place& text : rowPlaces_) {
    if (textRoom(text.widget) == 0) {
      continue;
    }
    const Place* beside = nullptr;
    for (const Place& control : rowPlaces_) {
      if (control.rect.x() > text.rect.x() && control.rect.top() <= text.rect.bottom() &&
          text.rect.top() <= control.rect.bottom() &&
          (beside == nullptr || control.rect.x() < beside->rect.x())) {
        beside = &control;
      }
    }
    if (beside != nullptr) {
      rowUnits_.widenAt(beside->rect.x(), rowUnits_.overrun(text.rect.x(), textRoom(text.widget),
                                                            beside->rect.x() - LabelGap));
    }
  }
  for (const Place& control : rowPlaces_) {
    QRect place = rowUnits_.rect(control.rect.x(), control.rect.y(), control.rect.width(),
                                 control.rect.height());
    place.setWidth(std::max(place.width(), textRoom(control.widget)));
    if (qobject_cast<QComboBox*>(control.widget) != nullptr) {
      place.setHeight(control.widget->sizeHint().height());
    }
    control.widget->setGeometry(place);
  }
}

// A voltage keeps to the window's right edge: where its label needs more
// room, it grows to the left.
void SharedFields::placeVoltage(const DialogUnits& units) {
  const Place label = rowPlaces_.back();
  rowPlaces_.pop_back();
  rowPlaces_.pop_back();
  QRect place = units.rect(label.rect.x(), label.rect.y(), label.rect.width(), label.rect.height());
  place.setLeft(std::min(place.left(), place.right() + 1 - textRoom(label.widget)));
  label.widget->setGeometry(place);
}

QList<QWidget*> SharedFields::leftColumns() const {
  return {rdtBox_,          ledBox_,          soundBox_, powerSaveBox_, accelerateErrorTimeout_,
          powerOffTimeout_, towErrorTimeout_, goToList_};
}

QList<QWidget*> SharedFields::voltages() const {
  return {minFlyVoltage_, alarmVoltage_};
}

void SharedFields::showValues() {
  showFields(0, TimerImage::Size);
}

void SharedFields::showChange(std::size_t offset, std::size_t length) {
  showFields(offset, offset + length);
}

// Only the controls of bytes that changed are written, so that an edit
// still being typed in elsewhere keeps its text.
void SharedFields::showFields(std::size_t from, std::size_t to) {
  const QScopedValueRollback filling(fillingControls_, true);
  const TimerImage& image = model_.image();
  for (const auto& [box, offset] :
       {std::pair{rdtBox_, ImageOffset::rdtFlag}, std::pair{ledBox_, ImageOffset::ledFlag},
        std::pair{soundBox_, ImageOffset::soundFlag}}) {
    if (overlaps(from, to, offset, 1)) {
      setCheckState(box, image.byte(offset));
    }
  }
  for (const auto& [spin, offset] :
       {std::pair{towErrorTimeout_, ImageOffset::towErrorTimeout},
        std::pair{accelerateErrorTimeout_, ImageOffset::accelerateErrorTimeout}}) {
    if (overlaps(from, to, offset, 1)) {
      spin->setPosition(image.byte(offset));
    }
  }
  if (overlaps(from, to, ImageOffset::powerOffTimeout, 2)) {
    showPowerOffTimeout(image.word(ImageOffset::powerOffTimeout));
  }
  if (overlaps(from, to, ImageOffset::goToTarget, 1)) {
    const int goTo = image.byte(ImageOffset::goToTarget);
    goToList_->setCurrentIndex(goTo < GoToEntries ? goTo : -1);
  }
  for (const auto& [spin, offset] : {std::pair{alarmVoltage_, ImageOffset::alarmVoltage},
                                     std::pair{minFlyVoltage_, ImageOffset::minFlyVoltage}}) {
    if (overlaps(from, to, offset, 2)) {
      spin->setPosition(MillivoltsFromCode(image.word(offset)));
    }
  }
}

// The power-off edit shows the timeout only while power save is on; off, it
// is disabled and reads "0" while its up-down keeps the last timeout.
void SharedFields::showPowerOffTimeout(int timeout) {
  const bool on = timeout != 0;
  setCheckState(powerSaveBox_, on ? 1 : 0);
  powerOffTimeout_->setEnabled(on);
  if (on) {
    powerOffTimeout_->setPosition(timeout);
  } else {
    powerOffTimeout_->showInPlace("0");
  }
}

void SharedFields::finishEdits() {
  for (SpinEdit* spin : {towErrorTimeout_, accelerateErrorTimeout_, powerOffTimeout_,
                         minFlyVoltage_, alarmVoltage_}) {
    spin->finishEdit();
  }
}

// A flag or go-to target the window cannot show is kept as it is stored
// until the user sets it: only the edits, whose values are named, change.
void SharedFields::storeShown(TimerImage& image) const {
  image.setByte(ImageOffset::towErrorTimeout,
                static_cast<std::uint8_t>(towErrorTimeout_->position()));
  image.setByte(ImageOffset::accelerateErrorTimeout,
                static_cast<std::uint8_t>(accelerateErrorTimeout_->position()));
  if (image.word(ImageOffset::powerOffTimeout) != 0) {
    image.setWord(ImageOffset::powerOffTimeout,
                  static_cast<std::uint16_t>(powerOffTimeout_->position()));
  }
  image.setWord(ImageOffset::alarmVoltage, CodeFromMillivolts(alarmVoltage_->position()));
  image.setWord(ImageOffset::minFlyVoltage, CodeFromMillivolts(minFlyVoltage_->position()));
}

void SharedFields::commit(const QString& what, const TimerImage& after, bool byArrow) {
  model_.edit(what, after, byArrow ? StepMerge{what} : StepMerge{});
}

void SharedFields::commitFlag(QCheckBox* box, std::size_t offset) {
  TimerImage after = model_.image();
  after.setByte(offset, static_cast<std::uint8_t>(checkState(box)));
  commit(box->accessibleName(), after);
}

// Power save on starts the timeout at 1 s; off stores no timeout. Either is
// one step with the timeout it changes.
void SharedFields::commitPowerSave() {
  TimerImage after = model_.image();
  after.setWord(ImageOffset::powerOffTimeout, checkState(powerSaveBox_) != 0 ? 1 : 0);
  commit(powerSaveBox_->accessibleName(), after);
}

void SharedFields::commitSpin(SpinEdit* spin, bool byArrow) {
  TimerImage after = model_.image();
  const int position = spin->position();
  if (spin == towErrorTimeout_ || spin == accelerateErrorTimeout_) {
    after.setByte(spin == towErrorTimeout_ ? ImageOffset::towErrorTimeout
                                           : ImageOffset::accelerateErrorTimeout,
                  static_cast<std::uint8_t>(position));
  } else if (spin == powerOffTimeout_) {
    if (after.word(ImageOffset::powerOffTimeout) == 0) {
      return;  // power save is off: the edit keeps its timeout for later
    }
    after.setWord(ImageOffset::powerOffTimeout, static_cast<std::uint16_t>(position));
  } else {
    after.setWord(spin == alarmVoltage_ ? ImageOffset::alarmVoltage : ImageOffset::minFlyVoltage,
                  CodeFromMillivolts(position));
  }
  commit(spin->accessibleName(), after, byArrow);
}

void SharedFields::capTimeout(SpinEdit* spin) {
  if (!spin->isVisible()) {
    return;
  }
  // Taken as unsigned, as the timer's tools always have: a negative number
  // counts as too large.
  const std::optional<int> number = scanInt(spin->text());
  if (number && (*number < 0 || *number > 255)) {
    spin->setText("255");
  }
}

}  // namespace vantrel
