// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/eliding_line_edit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace vantrel {

namespace {

// Paints an unfocused line edit's text with its middle elided when it is too wide, and otherwise
// leaves the painting to QLineEdit. Eliding and drawing both use textArea, so the shortened text
// fits where it is drawn.
constexpr int TextMargin = 2;  // as the line edit keeps its text off its edges

}  // namespace

ElidingLineEdit::ElidingLineEdit(QWidget* parent) : QLineEdit(parent) {}

QString ElidingLineEdit::shownText() const {
  if (hasFocus()) {
    return text();
  }
  return fontMetrics().elidedText(text(), Qt::ElideMiddle, textArea().width());
}

void ElidingLineEdit::paintEvent(QPaintEvent* event) {
  const QString shown = shownText();
  // elidedText returns a text that fits unchanged, so a difference means it was cut. An empty text
  // takes this way too, which keeps the base class's placeholder.
  if (shown == text()) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  // The base class would draw the whole text, so the frame is drawn here, before the text that
  // goes on top.
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  painter.drawText(textArea(), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

QRect ElidingLineEdit::textArea() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  return contents.marginsRemoved(textMargins()).adjusted(TextMargin, 0, -TextMargin, 0);
}

}  // namespace vantrel
