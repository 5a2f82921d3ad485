// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/spin_edit.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <utility>

#include "ui/widgets/focus_lent.h"
#include "ui/widgets/number_text.h"

namespace vantrel {

SpinEdit::SpinEdit(QWidget* parent, Style style)
    : QWidget(parent), edit_(new QLineEdit(this)), style_(style) {
  edit_->setAlignment(Qt::AlignRight);
  edit_->installEventFilter(this);
  setFocusProxy(edit_);

  up_ = makeArrow(Qt::UpArrow, +1);
  down_ = makeArrow(Qt::DownArrow, -1);
  auto* arrows = new QVBoxLayout;
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  arrows->addWidget(up_);
  arrows->addWidget(down_);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(edit_, 1);
  layout->addLayout(arrows);

  // textChanged, not textEdited: an assistive tool, a drop or the program
  // changes the text without a key, and the value must follow it all the same.
  connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!ownText_) {
      typing_ = true;
      if (!edit_->hasFocus()) {
        emit changedAway();
      }
    }
    emit textChanged(text);
    if (!ownText_) {
      emit edited(text);
    }
  });
}

SpinEdit::~SpinEdit() {
  // The edit may still lose the focus while this widget is being taken down.
  for (QWidget* watched :
       {static_cast<QWidget*>(edit_), static_cast<QWidget*>(up_), static_cast<QWidget*>(down_)}) {
    watched->removeEventFilter(this);
  }
}

QToolButton* SpinEdit::makeArrow(Qt::ArrowType arrow, int direction) {
  auto* button = new QToolButton(this);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedWidth(14);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  button->installEventFilter(this);
  // Pressed comes at the press and again at every repeat while held, as an
  // up-down steps; the release itself does not step.
  connect(button, &QToolButton::pressed, this,
          [this, button, direction] { step(direction, button->isDown() && heldLongEnough()); });
  return button;
}

void SpinEdit::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  position_ = kept(position_);
}

void SpinEdit::setHoldable(std::function<int(int)> holdable) {
  holdable_ = std::move(holdable);
  position_ = kept(position_);
}

void SpinEdit::setPosition(int position) {
  typing_ = false;
  position_ = kept(position);
  writeOwnText(shownText(position_));
}

int SpinEdit::position() const {
  if (!typing_) {
    return position_;
  }
  const std::optional<int> value = parse(edit_->text());
  return value ? kept(*value) : position_;
}

void SpinEdit::finishEdit() {
  if (typing_) {
    setPosition(position());
    emit positionChosen(false);
  }
}

bool SpinEdit::typing() const {
  return typing_ && edit_->text() != shownText(position_);
}

void SpinEdit::setAcceleration(int afterMilliseconds, int increment) {
  accelerateAfter_ = afterMilliseconds;
  accelerateIncrement_ = increment;
}

QString SpinEdit::text() const {
  return edit_->text();
}

// A number of the program's own within the range also becomes the position,
// the way the up-down reads its buddy: an edit emptied afterwards gets it back.
void SpinEdit::setText(const QString& text) {
  edit_->setText(text);
  if (const std::optional<int> value = parse(text); value && *value == kept(*value)) {
    position_ = *value;
  }
}

void SpinEdit::showInPlace(const QString& text) {
  typing_ = false;
  writeOwnText(text);
}

// The edit's own writes are no change of the value: they show it.
void SpinEdit::writeOwnText(const QString& text) {
  if (edit_->text() != text) {
    const bool outer = ownText_;
    ownText_ = true;
    edit_->setText(text);
    ownText_ = outer;
  }
}

int SpinEdit::kept(int value) const {
  const int inRange = std::clamp(value, minimum_, maximum_);
  return holdable_ ? std::max(holdable_(inRange), minimum_) : inRange;
}

// The next value the field can hold, up or down; the value itself at a bound.
int SpinEdit::neighbour(int value, int direction) const {
  if (direction < 0) {
    return value > minimum_ ? kept(value - 1) : value;
  }
  for (int above = value + 1; above <= maximum_; ++above) {
    if (kept(above) > value) {
      return kept(above);
    }
  }
  return value;
}

void SpinEdit::setName(const QString& accessibleName) {
  setAccessibleName(accessibleName);
  edit_->setAccessibleName(accessibleName);
  //: the up arrow of an up-down edit: "Tow position, Wing up"
  up_->setAccessibleName(tr("%1 up").arg(accessibleName));
  //: the down arrow of an up-down edit: "Tow position, Wing down"
  down_->setAccessibleName(tr("%1 down").arg(accessibleName));
}

void SpinEdit::step(int direction, bool accelerated) {
  finishEdit();
  int value = position_;
  for (int steps = accelerated ? accelerateIncrement_ : 1; steps > 0; --steps) {
    value = neighbour(value, direction);
  }
  setPosition(value);
  emit positionChosen(true);
}

bool SpinEdit::heldLongEnough() const {
  return accelerateAfter_ >= 0 && held_.isValid() && held_.elapsed() >= accelerateAfter_;
}

// The hold is timed from the first press: the repeats of a held key come as
// presses of their own and must not start it again.
bool SpinEdit::arrowKeyPressed(const QKeyEvent& key) {
  if (!style_.arrowKeys || (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down)) {
    return false;
  }
  if (!key.isAutoRepeat()) {
    held_.start();
  }
  step(key.key() == Qt::Key_Up ? +1 : -1, key.isAutoRepeat() && heldLongEnough());
  return true;
}

// A grouped edit reads its text with or without the thousands separators,
// as the up-down reads its buddy: "5.100" in German is 5100.
std::optional<int> SpinEdit::parse(const QString& text) const {
  // A number too long for an int is still a number beyond the range.
  const std::optional<qlonglong> value = NumberText().readWhole(text, style_.thousands);
  return value
             ? std::optional<int>(static_cast<int>(std::clamp<qlonglong>(*value, INT_MIN, INT_MAX)))
             : std::nullopt;
}

QString SpinEdit::shownText(int value) const {
  return style_.thousands ? NumberText().grouped(value) : QString::number(value);
}

bool SpinEdit::keyIsRefused(const QString& keyText) const {
  return std::any_of(keyText.begin(), keyText.end(),
                     [](QChar c) { return c.isPrint() && !c.isDigit(); });
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == up_ || watched == down_) {
    if (event->type() == QEvent::MouseButtonPress) {
      held_.start();
    } else if (event->type() == QEvent::MouseButtonRelease) {
      held_.invalidate();
    }
  } else if (watched == edit_) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (arrowKeyPressed(*key)) {
          return true;
        }
        // Enter ends the typing; the window sees to it that the key ends nothing else.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
          finishEdit();
        }
        const bool shortcut =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        return !shortcut && keyIsRefused(key->text());
      }
      case QEvent::FocusIn:
        emit focusIn(static_cast<QFocusEvent*>(event)->reason());
        break;
      case QEvent::FocusOut:
        if (!focusOnlyLent(static_cast<QFocusEvent*>(event)->reason())) {
          finishEdit();
        }
        emit focusOut();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vantrel
