// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <vector>

// Lets the program show its real message boxes and closes each one once it
// is up, pressing its first button as a user would; the texts of the boxes
// seen are kept in order. A test may look around while a box is up.
class MessageBoxCloser {
 public:
  MessageBoxCloser() {
    QObject::connect(&poll_, &QTimer::timeout, [this] { closeOpenBox(); });
    poll_.start(10);
  }

  std::vector<QString> texts;
  std::function<void(QMessageBox&)> whileShown;

 private:
  void closeOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box already pressed is hidden until its window gives up the focus.
    if (!box || !box->isVisible()) {
      return;
    }
    texts.push_back(box->text());
    if (whileShown) {
      whileShown(*box);
    }
    box->buttons().value(0)->click();
  }

  QTimer poll_;
};
