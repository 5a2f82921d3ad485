#pragma once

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
