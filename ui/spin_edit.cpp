/*
 * Keeps a line of text and a whole-number position in step. Arrow buttons and, where the style
 * allows, the Up and Down keys go through step() to setPosition(), which clamps the number and
 * writes it into the edit. Every change of the text, typed or set by the program, comes back
 * through the edit's textChanged signal and may become the position in turn. An event filter on
 * the edit sorts out the keys and reports focus changes.
 */
#include "ui/spin_edit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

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

  connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // The position is updated before the signal goes out, so a listener that asks for position()
    // gets the one that belongs to the new text.
    takeTextAsPosition(text);
    emit textChanged(text);
  });
}

QToolButton* SpinEdit::makeArrow(Qt::ArrowType arrow, int direction) {
  auto* button = new QToolButton(this);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  // Clicking an arrow leaves the focus where it is, so an edit being typed in does not report
  // focusOut.
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedWidth(14);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  connect(button, &QToolButton::pressed, this, [this] { held_.start(); });
  connect(button, &QToolButton::clicked, this, [this, direction] { step(direction); });
  return button;
}

void SpinEdit::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  // Only the position is clamped here; the edit keeps its text until setPosition() is called. The
  // minimum must not exceed the maximum, or std::clamp is undefined.
  position_ = std::clamp(position_, minimum_, maximum_);
}

void SpinEdit::setPosition(int position) {
  position_ = std::clamp(position, minimum_, maximum_);
  const QString text = format(position_);
  // Setting an equal text again would still move the cursor to the end.
  if (edit_->text() != text) {
    edit_->setText(text);
  }
}

void SpinEdit::setAcceleration(int afterMilliseconds, int increment) {
  accelerateAfter_ = afterMilliseconds;
  accelerateIncrement_ = increment;
}

QString SpinEdit::text() const {
  return edit_->text();
}

void SpinEdit::setText(const QString& text) {
  edit_->setText(text);
}

void SpinEdit::setName(const QString& accessibleName) {
  setAccessibleName(accessibleName);
  edit_->setAccessibleName(accessibleName);
  up_->setAccessibleName(accessibleName + " up");
  down_->setAccessibleName(accessibleName + " down");
}

void SpinEdit::step(int direction) {
  const bool accelerated = accelerateAfter_ >= 0 && held_.isValid() &&
                           held_.elapsed() >= accelerateAfter_ &&
                           (up_->isDown() || down_->isDown());
  setPosition(position_ + direction * (accelerated ? accelerateIncrement_ : 1));
}

// Takes the text as the position the way the up-down reads its buddy: a
// number within the range becomes the position; anything else leaves the
// last position, except that an out-of-range number may go to its bound.
void SpinEdit::takeTextAsPosition(const QString& text) {
  const std::optional<int> value = parse(text);
  if (!value) {
    return;
  }
  // With a range of 0 to 100, a typed 150 leaves the position alone or makes it 100, as the policy
  // says; the text stays 150 either way.
  if (*value >= minimum_ && *value <= maximum_) {
    position_ = *value;
  } else if (outOfRange_ == OutOfRange::NearestBound) {
    position_ = std::clamp(*value, minimum_, maximum_);
  }
}

std::optional<int> SpinEdit::parse(const QString& text) const {
  // Where the separator is a comma, "1,200" reads as 1200. An empty text or a number too big for
  // an int gives no value.
  QString digits = text.trimmed();
  if (style_.thousands) {
    digits.remove(QLocale().groupSeparator());
  }
  bool ok = false;
  const int value = digits.toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

QString SpinEdit::format(int value) const {
  return style_.thousands ? QLocale().toString(value) : QString::number(value);
}

// Keys without text and control characters such as Backspace pass; a minus sign or a decimal point
// is refused.
bool SpinEdit::keyIsRefused(const QString& keyText) const {
  return std::any_of(keyText.begin(), keyText.end(),
                     [](QChar c) { return c.isPrint() && !c.isDigit(); });
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (style_.arrowKeys && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
          step(key->key() == Qt::Key_Up ? +1 : -1);
          return true;
        }
        // Shortcuts such as Ctrl+V must reach the edit even if they carry a letter. Returning true
        // swallows the key.
        const bool shortcut =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        return !shortcut && keyIsRefused(key->text());
      }
      case QEvent::FocusIn:
        emit focusIn();
        break;
      case QEvent::FocusOut:
        emit focusOut();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vantrel
