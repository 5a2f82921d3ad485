// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/field_help.h"

#include <QCoreApplication>
#include <QWidget>
#include <cmath>

#include "config/image_field.h"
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
    return "about " + NumberText().grouped(static_cast<int>(std::lround(field.shownArrowStep())));
  }
  const double step =
      field.arrowStep() != 0 ? field.shownArrowStep() : field.toShown(1) - field.toShown(0);
  return field.decimals() == 0 && step == 1.0 ? QString() : shownNumber(field, step);
}

}  // namespace

QString FieldHelp::text(const char* tableText) {
  return QCoreApplication::translate("vantrel::ImageField", tableText);
}

QString FieldHelp::controlName(const ImageField& field) {
  QString caption = text(field.caption());
  if (field.step() != 0) {
    return QString("Step %1, %2").arg(field.step()).arg(caption);
  }
  if (field.servoCaption() == nullptr) {
    return caption.endsWith(':') ? caption.chopped(1) : caption;
  }
  const QString servo = text(field.servoCaption());
  return field.group() == ImageField::Group::Limits ? QString("%1 %2").arg(servo, caption)
                                                    : QString("%1, %2").arg(caption, servo);
}

QString FieldHelp::place(const ImageField& field) {
  switch (field.group()) {
    case ImageField::Group::DataSet:
      return QString("Data Set %1").arg(field.dataSet());
    case ImageField::Group::Limits:
      return "Limit Setup";
    case ImageField::Group::Shared:
      break;
  }
  return {};
}

QString FieldHelp::stepName(const ImageField& field) {
  const QString where = place(field);
  return where.isEmpty() ? controlName(field) : QString("%1, %2").arg(where, controlName(field));
}

// A step cell is named by its column, as the grid's head names it; a tow
// delay by its row alone, its servo being the column's.
QString FieldHelp::what(const ImageField& field) {
  if (field.step() != 0) {
    return text(field.caption());
  }
  QString label = QString::fromStdString(field.shortLabel());
  if (field.kind() == Kind::TowDelay && field.servoCaption() != nullptr) {
    label.chop(QString(", %1").arg(field.servoCaption()).size());
  }
  return label;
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
