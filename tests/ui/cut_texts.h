// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

// The room a control's text has across, where the style draws it: a label's
// contents, a check box's or a radio button's past its box, a push
// button's inside its bevel, a frame's whole width for its title.
inline int textRoomOf(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    return label->contentsRect().width() - 2 * label->margin();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button) != nullptr) {
      contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
      contents = QStyle::SE_RadioButtonContents;
    }
    return button->style()->subElementRect(contents, &option, button).width();
  }
  return control.width();
}

inline QString textOf(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    return label->wordWrap() ? QString() : label->text();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    return button->text();
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
    return frame->title();
  }
  return {};
}

// Each text of `window` that does not show whole: every label, check box,
// radio button, push button and frame title the user can see, whose text
// in its own font is wider than the room its control gives it. Empty when
// every text fits.
inline QStringList cutTexts(const QWidget& window) {
  QStringList cut;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    const QString text = textOf(*control);
    if (text.isEmpty() || !control->isVisibleTo(&window)) {
      continue;
    }
    const int needs = control->fontMetrics().size(Qt::TextShowMnemonic, text).width();
    const int room = textRoomOf(*control);
    if (needs > room) {
      cut << QString("%1 \"%2\" needs %3 pixels, has %4")
                 .arg(control->metaObject()->className(), text)
                 .arg(needs)
                 .arg(room);
    }
  }
  return cut;
}
