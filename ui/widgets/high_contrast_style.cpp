// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/high_contrast_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace vantrel {

namespace {

constexpr int Border = 2;
constexpr int FocusBorder = 3;
// Dark blue: 7:1 and more on white, and apart from the black of the borders.
const QColor FocusColour(0x00, 0x30, 0xc0);

// A frame `width` pixels wide just inside `rect`.
void frame(QPainter* painter, const QRect& rect, const QColor& colour, int width) {
  painter->save();
  painter->setPen(Qt::NoPen);
  painter->setBrush(colour);
  const QRegion outer(rect);
  painter->setClipRegion(outer.subtracted(QRegion(rect.adjusted(width, width, -width, -width))));
  painter->drawRect(rect);
  painter->restore();
}

bool focused(const QStyleOption* option) {
  return option->state.testFlag(QStyle::State_HasFocus);
}

// The frame of a field or a button: the focus colour, thicker, while it
// has the focus.
void fieldFrame(QPainter* painter, const QStyleOption* option) {
  if (focused(option)) {
    frame(painter, option->rect, FocusColour, FocusBorder);
  } else {
    frame(painter, option->rect, option->palette.color(QPalette::Text), Border);
  }
}

}  // namespace

HighContrastStyle::HighContrastStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void HighContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
  switch (element) {
    case PE_FrameLineEdit:
      fieldFrame(painter, option);
      return;
    case PE_PanelButtonCommand:
      painter->fillRect(option->rect, option->state.testFlag(State_Sunken)
                                          ? option->palette.brush(QPalette::Midlight)
                                          : option->palette.brush(QPalette::Button));
      fieldFrame(painter, option);
      return;
    case PE_FrameFocusRect:
      frame(painter, option->rect, FocusColour, Border);
      return;
    case PE_IndicatorCheckBox: {
      painter->fillRect(option->rect, option->palette.brush(QPalette::Base));
      frame(painter, option->rect, option->palette.color(QPalette::Text), Border);
      if (option->state.testFlag(State_On)) {
        const int inset = Border + 2;
        painter->fillRect(option->rect.adjusted(inset, inset, -inset, -inset),
                          option->palette.brush(QPalette::Text));
      }
      return;
    }
    case PE_Frame:
    case PE_FrameGroupBox:
    case PE_FrameTabWidget:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      frame(painter, option->rect, option->palette.color(QPalette::Text), Border);
      return;
    default:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

// Each data set's tab framed like a button, so that the tabs read as four.
void HighContrastStyle::drawControl(ControlElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element == CE_TabBarTabShape) {
    frame(painter, option->rect, option->palette.color(QPalette::Text), Border);
  }
}

// The step grid's lines in the borders' colour rather than a pale grey.
int HighContrastStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returned) const {
  if (hint == SH_Table_GridLineColor && option != nullptr) {
    return static_cast<int>(option->palette.color(QPalette::Mid).rgba());
  }
  return QProxyStyle::styleHint(hint, option, widget, returned);
}

void HighContrastStyle::drawComplexControl(ComplexControl control,
                                           const QStyleOptionComplex* option, QPainter* painter,
                                           const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  if (control == CC_ComboBox || control == CC_SpinBox) {
    fieldFrame(painter, option);
  }
}

}  // namespace vantrel
