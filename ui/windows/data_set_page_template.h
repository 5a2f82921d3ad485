// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <cstddef>

#include "config/data_set_record.h"

// Where each control of a data set page sits, in dialog units, and what its
// label says: the page is built from this table, in its order.
namespace vantrel::DataSetPageTemplate {

namespace Field = DataSetOffset;

// Labels name the fields beside them, in the field table's words: a row's
// label its field, a servo's its column, a delay's its delay.
enum class Kind { ServoEdit, DelayEdit, RowLabel, ServoLabel, DelayLabel, GroupBox, TitleLabel };

// The page as the template draws it, and the room to its right where the
// script chart stands beside the step grid and the fields above it.
inline constexpr int TemplateWidth = 392;
inline constexpr int PageHeight = 234;
inline constexpr int ChartRoom = 196;
inline constexpr int PageWidth = TemplateWidth + ChartRoom;

struct Place {
  int x, y, width, height;  // dialog units
};
inline constexpr Place ChartPlace{TemplateWidth - 2, 8, ChartRoom - 6, 218};
// The step grid inside its frame, "Hook Release:", with room for eight
// whole steps below its head row; its step column, and its delay and whole
// columns, are as wide as the grid control's own pixels were on the
// template's font, and the servo columns share what is left.
inline constexpr Place GridPlace{14, 95, 356, 107};
inline constexpr int GridHeadHeight = 18;
inline constexpr int GridStepColumnWidth = 47;
inline constexpr int GridTimeColumnWidth = 67;
inline constexpr int GridDelayColumn = 4;  // the grid's columns count the step column
inline constexpr int GridWholeColumn = 5;

// The first column of edits, right of the row labels; the servo edits'
// width; and the dethermalize delay edits, right of their labels.
inline constexpr int EditColumn = 69;
inline constexpr int ServoEditWidth = 50;
inline constexpr int DelayEditColumn = 321;

struct TemplateControl {
  Kind kind;
  int x, y, width, height;  // dialog units
  const char* text;
  std::size_t field;  // servo edits and row labels: the record field
  Servo servo;
  int delay;  // dethermalize delay edits and labels: which of the four
};

constexpr TemplateControl servoAt(int x, int y, std::size_t field, Servo servo) {
  return {Kind::ServoEdit, x, y, ServoEditWidth, 12, "", field, servo, 0};
}

constexpr TemplateControl delayAt(int x, int y, int index) {
  return {Kind::DelayEdit, x, y, 50, 12, "", 0, Servo::Stabilizer, index};
}

constexpr TemplateControl textAt(Kind kind, int x, int y, int width, int height, const char* text) {
  return {kind, x, y, width, height, text, 0, Servo::Stabilizer, 0};
}

constexpr TemplateControl rowLabelAt(int x, int y, int width, std::size_t field) {
  return {Kind::RowLabel, x, y, width, 8, "", field, Servo::Stabilizer, 0};
}

constexpr TemplateControl servoLabelAt(int x, int y, int width, Servo servo) {
  return {Kind::ServoLabel, x, y, width, 8, "", 0, servo, 0};
}

constexpr TemplateControl delayLabelAt(int x, int y, int width, int index) {
  return {Kind::DelayLabel, x, y, width, 8, "", 0, Servo::Stabilizer, index};
}

// The page's controls in their tab order. Each up-down sits inside its
// edit's right edge, so the edit's rectangle is the whole control.
inline constexpr TemplateControl Template[] = {
    delayAt(321, 18, 0),
    servoAt(174, 210, Field::dethermPosition, Servo::Rudder),
    servoAt(69, 18, Field::delayedPosition, Servo::Stabilizer),
    servoAt(122, 44, Field::towDelay, Servo::Wing),
    servoAt(174, 44, Field::towDelay, Servo::Rudder),
    delayAt(321, 57, 3),
    servoAt(69, 44, Field::towDelay, Servo::Stabilizer),
    textAt(Kind::GroupBox, 7, 84, 377, 122,
           //: the frame around the step grid of the hook release script
           QT_TRANSLATE_NOOP("vantrel::DataSetPage", "Hook Release:")),
    servoAt(122, 18, Field::delayedPosition, Servo::Wing),
    textAt(Kind::TitleLabel, 288, 134, 96, 8, "Static111"),
    servoAt(174, 18, Field::delayedPosition, Servo::Rudder),
    servoAt(69, 57, Field::towPosition, Servo::Stabilizer),
    servoAt(122, 57, Field::towPosition, Servo::Wing),
    servoAt(174, 57, Field::towPosition, Servo::Rudder),
    servoAt(69, 31, Field::circlePosition, Servo::Stabilizer),
    servoAt(122, 31, Field::circlePosition, Servo::Wing),
    servoAt(174, 31, Field::circlePosition, Servo::Rudder),
    servoAt(69, 70, Field::acceleratePosition, Servo::Stabilizer),
    servoAt(122, 70, Field::acceleratePosition, Servo::Wing),
    servoAt(174, 70, Field::acceleratePosition, Servo::Rudder),
    servoLabelAt(71, 8, 30, Servo::Stabilizer),
    servoLabelAt(125, 8, 17, Servo::Wing),
    servoLabelAt(177, 8, 24, Servo::Rudder),
    rowLabelAt(7, 21, 54, Field::delayedPosition),
    rowLabelAt(7, 46, 48, Field::towDelay),
    rowLabelAt(7, 59, 41, Field::towPosition),
    rowLabelAt(7, 33, 45, Field::circlePosition),
    rowLabelAt(7, 71, 62, Field::acceleratePosition),
    servoAt(69, 210, Field::dethermPosition, Servo::Stabilizer),
    servoAt(122, 210, Field::dethermPosition, Servo::Wing),
    rowLabelAt(7, 212, 58, Field::dethermPosition),
    delayAt(321, 31, 1),
    delayAt(321, 44, 2),
    delayLabelAt(239, 21, 74, 0),
    delayLabelAt(239, 33, 74, 1),
    delayLabelAt(239, 46, 74, 2),
    delayLabelAt(239, 59, 74, 3),
};

}  // namespace vantrel::DataSetPageTemplate
