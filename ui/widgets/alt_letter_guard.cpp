// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/alt_letter_guard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace vantrel {

// Ends printable Alt key presses meant for a line edit by returning true from one filter on the
// application object, which sees events before their receivers do.
AltLetterGuard::AltLetterGuard(QObject* owner) : QObject(owner) {}

void AltLetterGuard::installFor(QObject* owner) {
  // The filter is a child of `owner`, so it goes, and stops filtering, when `owner` is deleted.
  QCoreApplication::instance()->installEventFilter(new AltLetterGuard(owner));
}

bool AltLetterGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !qobject_cast<QLineEdit*>(watched)) {
    return false;
  }
  const auto* key = static_cast<const QKeyEvent*>(event);
  const Qt::KeyboardModifiers modifiers = key->modifiers();
  // A key such as Alt itself has no text, so at(0) must come after the emptiness check.
  return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
         !key->text().isEmpty() && key->text().at(0).isPrint();
}

}  // namespace vantrel
