// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace vantrel {

// Fusion with strong marks for a screen in the sun: every field, button,
// list and check box framed two pixels wide in the text's colour, and a
// thick frame in the focus colour around whatever has the focus. Sizes stay
// Fusion's, so that every window keeps the layout it measured.
class HighContrastStyle : public QProxyStyle {
 public:
  HighContrastStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returned = nullptr) const override;
};

}  // namespace vantrel
