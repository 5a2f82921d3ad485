// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/spin_field_binder.h"

#include <cmath>

#include "config/image_field.h"
#include "ui/model/configuration_model.h"
#include "ui/widgets/field_help.h"
#include "ui/widgets/field_names.h"
#include "ui/widgets/spin_edit.h"

namespace vantrel {

namespace {

int rounded(double shown) {
  return static_cast<int>(std::lround(shown));
}

}  // namespace

SpinFieldBinder::SpinFieldBinder(ConfigurationModel& model, const ImageField& field, SpinEdit* edit)
    : QObject(edit), model_(model), field_(field), edit_(edit) {
  edit_->setRange(rounded(field_.shownLowest()), rounded(field_.shownHighest()));
  // The edit keeps only values the field can store, so that it shows what a
  // store keeps: a tow delay in whole 20 ms, a voltage at its converter step.
  edit_->setHoldable(
      [&field](int shown) { return rounded(field.toShown(field.fromShown(shown))); });
  FieldHelp::giveTo(edit_, field_);
  connect(&model_, &ConfigurationModel::changed, this, &SpinFieldBinder::follow);
  connect(&model_, &ConfigurationModel::pendingEditsWanted, edit_, &SpinEdit::finishEdit);
  connect(edit_, &SpinEdit::positionChosen, this, &SpinFieldBinder::commit);
  show();
}

void SpinFieldBinder::show() {
  edit_->setPosition(rounded(field_.toShown(field_.value(model_.image()))));
}

void SpinFieldBinder::follow(const ConfigurationChange& change) {
  if (change.touches(field_)) {
    show();
  }
}

void SpinFieldBinder::commit(bool byArrow) {
  TimerImage after = model_.image();
  field_.setValue(after, field_.fromShown(edit_->position()));
  const QString name = FieldNames::stepName(field_);
  model_.edit(name, after, byArrow ? StepMerge{name} : StepMerge{});
}

}  // namespace vantrel
