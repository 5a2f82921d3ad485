// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/shared_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "config/image_field.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/field_help.h"
#include "ui/widgets/field_names.h"
#include "ui/widgets/number_scan.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/spin_field_binder.h"

namespace vantrel {

namespace {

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

// The caption with the letter Alt takes to its control marked: the first
// of that letter in it, or the letter in brackets after a caption without
// it, as a caption in Chinese carries its Latin letter.
QString withLetter(const QString& caption, const QString& letter) {
  const qsizetype at = caption.indexOf(letter, 0, Qt::CaseInsensitive);
  if (at < 0) {
    return QString("%1(&%2)").arg(caption, letter);
  }
  return QString(caption).insert(at, '&');
}

const ImageField& fieldAt(std::size_t offset) {
  return ImageField::At(offset);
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
Qt::CheckState shownState(int stored) {
  return stored == 1 ? Qt::Checked : stored == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

void setCheckState(QCheckBox* box, int state) {
  box->setTristate(state == 2);
  box->setCheckState(shownState(state));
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
  connect(&model_, &ConfigurationModel::changed, this, &SharedFields::showChange);
  connect(&model_, &ConfigurationModel::pendingEditsWanted, powerOffTimeout_,
          &SpinEdit::finishEdit);
  showFlags();
  showPowerOffTimeout();
  showGoTo();
}

// The state is followed however the user changes it: a click, the space
// bar, or an assistive tool working the box through its accessibility. A
// box that shows what the configuration holds makes no step, so the
// window's own writes make none.
QCheckBox* SharedFields::createCheckBox(const DialogUnits& units, const QString& text, QRect rect) {
  auto* box = new QCheckBox(text, window_);
  box->setGeometry(units.rect(rect.x(), rect.y(), rect.width(), rect.height()));
  rowPlaces_.push_back({box, rect});
  box->setAccessibleName(QString(text).remove('&'));
  return box;
}

SpinEdit* SharedFields::createSpin(const DialogUnits& units, QRect rect, const ImageField& field,
                                   QRect labelRect) {
  auto* spin = new SpinEdit(window_, SpinEdit::StyleA);
  spin->setGeometry(units.rect(rect.x(), rect.y(), rect.width(), rect.height()));
  const QString label = FieldHelp::text(field.caption());
  spin->setName(label);
  auto* text = new QLabel(label, window_);
  text->setGeometry(
      units.rect(labelRect.x(), labelRect.y(), labelRect.width(), labelRect.height()));
  rowPlaces_.push_back({spin, rect});
  rowPlaces_.push_back({text, labelRect});
  text->setBuddy(spin->edit());
  return spin;
}

void SharedFields::createFlags(const DialogUnits& units) {
  const auto flagText = [](std::size_t offset, const QString& letter) {
    return withLetter(FieldHelp::text(fieldAt(offset).caption()), letter);
  };
  //: the letter Alt+letter ticks the RDT box with; best one of its caption's letters
  rdtBox_ = createCheckBox(units, flagText(ImageOffset::rdtFlag, tr("R")), {7, 303, 29, 10});
  //: the letter Alt+letter ticks the LED box with; best one of its caption's letters
  ledBox_ = createCheckBox(units, flagText(ImageOffset::ledFlag, tr("E")), {7, 313, 28, 10});
  //: the letter Alt+letter ticks the Sound box with; best one of its caption's letters
  soundBox_ = createCheckBox(units, flagText(ImageOffset::soundFlag, tr("S")), {7, 324, 36, 10});
  powerSaveBox_ = createCheckBox(units, tr("&Power save"), {7, 334, 53, 10});
  for (const auto& [box, offset] : flags()) {
    FieldHelp::giveTo(box, fieldAt(offset));
    connect(box, &QCheckBox::stateChanged, this,
            [this, box, offset] { commitFlag(box, fieldAt(offset)); });
  }
  connect(powerSaveBox_, &QCheckBox::stateChanged, this, &SharedFields::commitPowerSave);
}

std::array<std::pair<QCheckBox*, std::size_t>, 3> SharedFields::flags() const {
  return {std::pair{rdtBox_, ImageOffset::rdtFlag}, std::pair{ledBox_, ImageOffset::ledFlag},
          std::pair{soundBox_, ImageOffset::soundFlag}};
}

void SharedFields::createTimeouts(const DialogUnits& units) {
  const ImageField& towError = fieldAt(ImageOffset::towErrorTimeout);
  towErrorTimeout_ = createSpin(units, {157, 331, 40, 12}, towError, {65, 333, 67, 8});
  new SpinFieldBinder(model_, towError, towErrorTimeout_);
  const ImageField& accelerateError = fieldAt(ImageOffset::accelerateErrorTimeout);
  accelerateErrorTimeout_ =
      createSpin(units, {157, 303, 40, 12}, accelerateError, {65, 306, 88, 8});
  new SpinFieldBinder(model_, accelerateError, accelerateErrorTimeout_);
  // Its stored 0 is power save off, which the edit never shows: the box
  // and the edit share the field, so it is bound here.
  const ImageField& powerOff = fieldAt(ImageOffset::powerOffTimeout);
  powerOffTimeout_ = createSpin(units, {157, 317, 40, 12}, powerOff, {65, 319, 67, 8});
  powerOffTimeout_->setRange(static_cast<int>(powerOff.shownLowest()),
                             static_cast<int>(powerOff.shownHighest()));
  FieldHelp::giveTo(powerOffTimeout_, powerOff);
  connect(powerOffTimeout_, &SpinEdit::positionChosen, this, &SharedFields::commitPowerOffTimeout);
  for (SpinEdit* spin : {towErrorTimeout_, accelerateErrorTimeout_, powerOffTimeout_}) {
    connect(spin, &SpinEdit::textChanged, this, [spin] { capTimeout(spin); });
  }
}

void SharedFields::createGoTo(const DialogUnits& units) {
  goToList_ = new QComboBox(window_);
  goToList_->setGeometry(units.x(221), units.y(303), units.x(56), goToList_->sizeHint().height());
  const ImageField& goTo = fieldAt(ImageOffset::goToTarget);
  const QString label = FieldHelp::text(goTo.caption());
  goToList_->setAccessibleName(label);
  auto* goToLabel = new QLabel(label, window_);
  goToLabel->setGeometry(units.rect(200, 306, 20, 8));
  rowPlaces_.push_back({goToList_, {221, 303, 56, 12}});
  rowPlaces_.push_back({goToLabel, {200, 306, 20, 8}});
  goToLabel->setBuddy(goToList_);
  for (int entry = goTo.range().lowest; entry <= goTo.range().highest; ++entry) {
    goToList_->addItem(FieldNames::value(goTo, entry));
  }
  FieldHelp::giveTo(goToList_, goTo);
  connect(goToList_, &QComboBox::activated, this, [this, &goTo](int index) {
    TimerImage after = model_.image();
    goTo.setValue(after, index);
    commit(FieldHelp::text(goTo.shortCaption()), after);
  });
}

// A voltage keeps to the converter's steps of 5300 mV / 1023, at the lowest
// voltage of its step, so that what is shown is exactly what the timer will
// compare against.
void SharedFields::createVoltages(const DialogUnits& units, int wider) {
  const ImageField& minFly = fieldAt(ImageOffset::minFlyVoltage);
  minFlyVoltage_ = createSpin(units, {362 + wider, 305, 40, 12}, minFly, {295 + wider, 308, 64, 8});
  placeVoltage(units);
  const ImageField& alarm = fieldAt(ImageOffset::alarmVoltage);
  alarmVoltage_ = createSpin(units, {362 + wider, 318, 40, 12}, alarm, {301 + wider, 322, 59, 8});
  placeVoltage(units);
  for (const auto& [spin, field] :
       {std::pair{minFlyVoltage_, &minFly}, std::pair{alarmVoltage_, &alarm}}) {
    new SpinFieldBinder(model_, *field, spin);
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

// Only the controls of fields that changed are written, so that an edit
// still being typed in elsewhere keeps its text.
void SharedFields::showChange(const ConfigurationChange& change) {
  for (const auto& [box, offset] : flags()) {
    if (change.touches(fieldAt(offset))) {
      showFlags();
    }
  }
  if (change.touches(fieldAt(ImageOffset::powerOffTimeout))) {
    showPowerOffTimeout();
  }
  if (change.touches(fieldAt(ImageOffset::goToTarget))) {
    showGoTo();
  }
}

void SharedFields::showFlags() {
  for (const auto& [box, offset] : flags()) {
    setCheckState(box, fieldAt(offset).value(model_.image()));
  }
}

void SharedFields::showGoTo() {
  const ImageField& goTo = fieldAt(ImageOffset::goToTarget);
  const int value = goTo.value(model_.image());
  goToList_->setCurrentIndex(value <= goTo.range().highest ? value : -1);
}

// The power-off edit shows the timeout only while power save is on; off, it
// is disabled and reads "0" while its up-down keeps the last timeout.
void SharedFields::showPowerOffTimeout() {
  const int timeout = fieldAt(ImageOffset::powerOffTimeout).value(model_.image());
  const bool on = timeout != 0;
  setCheckState(powerSaveBox_, on ? 1 : 0);
  powerOffTimeout_->setEnabled(on);
  if (on) {
    powerOffTimeout_->setPosition(timeout);
  } else {
    powerOffTimeout_->showInPlace("0");
  }
}

void SharedFields::commit(const QString& what, const TimerImage& after, bool byArrow) {
  model_.edit(what, after, byArrow ? StepMerge{what} : StepMerge{});
}

// A box shown half-ticked for a stored 2 becomes a plain two-state box
// again as soon as the user changes it.
void SharedFields::commitFlag(QCheckBox* box, const ImageField& field) {
  if (box->checkState() == shownState(field.value(model_.image()))) {
    return;
  }
  box->setTristate(false);
  TimerImage after = model_.image();
  field.setValue(after, checkState(box));
  commit(box->accessibleName(), after);
}

// Power save on starts the timeout at 1 s; off stores no timeout. Either is
// one step with the timeout it changes.
void SharedFields::commitPowerSave() {
  const ImageField& powerOff = fieldAt(ImageOffset::powerOffTimeout);
  if ((checkState(powerSaveBox_) != 0) == (powerOff.value(model_.image()) != 0)) {
    return;
  }
  TimerImage after = model_.image();
  powerOff.setValue(after, checkState(powerSaveBox_) != 0 ? 1 : 0);
  commit(powerSaveBox_->accessibleName(), after);
}

// Power save off keeps the edit's timeout for later.
void SharedFields::commitPowerOffTimeout(bool byArrow) {
  const ImageField& powerOff = fieldAt(ImageOffset::powerOffTimeout);
  TimerImage after = model_.image();
  if (powerOff.value(after) == 0) {
    return;
  }
  powerOff.setValue(after, powerOffTimeout_->position());
  commit(powerOffTimeout_->accessibleName(), after, byArrow);
}

// Taken as unsigned, as the timer's tools always have: a negative number
// counts as too large.
void SharedFields::capTimeout(SpinEdit* spin) {
  if (!spin->isVisible()) {
    return;
  }
  const std::optional<int> number = scanInt(spin->text());
  if (number && (*number < 0 || *number > spin->maximum())) {
    spin->setText(QString::number(spin->maximum()));
  }
}

}  // namespace vantrel
