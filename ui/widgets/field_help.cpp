// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/field_help.h"

#include <QCoreApplication>
#include <QWidget>
#include <cmath>

#include "config/image_field.h"
#include "ui/widgets/field_names.h"
#include "ui/widgets/number_text.h"
#include "ui/widgets/range_tip.h"

namespace vantrel {

namespace {

using Kind = ImageField::Kind;

QString shownNumber(const ImageField& field, double value) {
  const NumberText numbers;
  return field.decimals() > 0 ? numbers.decimal(value, field.decimals())
                              : numbers.grouped(static_cast<int>(std::lround(value)));
}

// How far the value moves at a time: one arrow press, or where the field
// has no arrows, one stored unit.
QString shownStep(const ImageField& field) {
  if (field.kind() == Kind::Voltage) {
    // The converter's step is no whole number of millivolts.
    //: a step of the voltage's range, in millivolts: "about 5"
    return FieldHelp::tr("about %1")
        .arg(NumberText().grouped(static_cast<int>(std::lround(field.shownArrowStep()))));
  }
  const double step =
      field.arrowStep() != 0 ? field.shownArrowStep() : field.toShown(1) - field.toShown(0);
  return field.decimals() == 0 && step == 1.0 ? QString() : shownNumber(field, step);
}

}  // namespace

QString FieldHelp::text(const char* tableText) {
  return QCoreApplication::translate("vantrel", tableText);
}

// A step cell is named by its column, as the grid's head names it; a tow
// delay by its row alone, its servo being the column's.
QString FieldHelp::what(const ImageField& field) {
  if (field.step() != 0) {
    return text(field.caption());
  }
  if (field.kind() == Kind::TowDelay) {
    return text(field.shortCaption());
  }
  return FieldNames::shortLabel(field);
}

QString FieldHelp::range(const ImageField& field) {
  return rangeTip(what(field), text(field.shownUnit()), shownNumber(field, field.shownLowest()),
                  shownNumber(field, field.shownHighest()), shownStep(field));
}

// A box or a list shows its choices: only a number has a range to tell.
QString FieldHelp::tip(const ImageField& field) {
  if (field.kind() == Kind::Flag || field.kind() == Kind::GoTo) {
    return text(field.purpose());
  }
  return range(field) + '\n' + text(field.purpose());
}

void FieldHelp::giveTo(QWidget* control, const ImageField& field) {
  control->setToolTip(tip(field));
  control->setWhatsThis(text(field.purpose()));
}

}  // namespace vantrel
