// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QWidget>

// Finds a control the way a screen reader does: by its accessible name.
template <class Widget>
Widget* findByName(const QWidget* root, const QString& name) {
  for (Widget* widget : root->findChildren<Widget*>()) {
    if (widget->accessibleName() == name) {
      return widget;
    }
  }
  return nullptr;
}

// The name a screen reader gives the control that has the focus: an inner
// field (an up-down's edit, the port list's edit) speaks for its control.
inline QString focusName() {
  for (const QWidget* widget = QApplication::focusWidget(); widget != nullptr;
       widget = widget->parentWidget()) {
    if (!widget->accessibleName().isEmpty()) {
      return widget->accessibleName();
    }
  }
  return {};
}

// Finds a push button of `root`'s own window (not of a dialog it owns) by its
// caption as it reads, the mnemonic's `&` left out ("&Limits" is "Limits"),
// or null.
inline QPushButton* findButton(const QWidget* root, const QString& caption) {
  for (QPushButton* button : root->findChildren<QPushButton*>()) {
    if (button->window() == root->window() &&
        QString(button->text()).remove(QChar('&')) == caption) {
      return button;
    }
  }
  return nullptr;
}

// Runs a menu command by its text, as picking it from its popup menu does.
inline bool chooseCommand(const QWidget* root, const QString& text) {
  for (QAction* action : root->findChildren<QAction*>()) {
    if (action->text() == text) {
      action->trigger();
      return true;
    }
  }
  return false;
}

// The progress window of a transfer under way, or null: the one window
// with a progress bar.
inline QDialog* progressWindow() {
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (dialog &&
        dialog->findChild<QProgressBar*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) {
      return dialog;
    }
  }
  return nullptr;
}
