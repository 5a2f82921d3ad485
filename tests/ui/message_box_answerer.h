// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

#include "ui/services/message_box_service.h"

// Lets the real message boxes show while it lives, and presses the next of
// `answers` on each one once it is up, as a user would. A box that finds no
// answer left is closed with Escape, so that a test never hangs on it.
class MessageBoxAnswerer {
 public:
  struct Seen {
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QString detail;
    QStringList buttonTexts;  // every button, as shown, without its "&"
  };
  // A standard button, or a button of the program's own by its text; made
  // from either without a word, so that one list of answers mixes both.
  struct Answer {
    Answer(QMessageBox::StandardButton button) : button(button) {}
    Answer(const char* text) : text(text) {}
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QString text;
  };

  explicit MessageBoxAnswerer(std::deque<Answer> answers = {}) : answers(std::move(answers)) {
    vantrel::MessageBoxService::setHandler({});
    QObject::connect(&poll_, &QTimer::timeout, [this] { answerShownBox(); });
    poll_.start(10);
  }
  MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
  MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

  std::vector<QString> texts() const {
    std::vector<QString> result;
    for (const Seen& box : seen) {
      result.push_back(box.text);
    }
    return result;
  }

  std::deque<Answer> answers;
  std::vector<Seen> seen;
  // Called for each box once it is up, before it is answered.
  std::function<void(const Seen&)> whileShown;

 private:
  void answerShownBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box == answered_ || !box->isVisible()) {
      return;
    }
    answered_ = box;
    QStringList texts;
    for (const QAbstractButton* button : box->buttons()) {
      texts << button->text().remove('&');
    }
    seen.push_back(
        {box->text(), box->icon(), box->standardButtons(), box->informativeText(), texts});
    if (whileShown) {
      whileShown(seen.back());
    }
    if (answers.empty()) {
      QTest::keyClick(box, Qt::Key_Escape);
      return;
    }
    QAbstractButton* button = find(*box, answers.front());
    answers.pop_front();
    if (button == nullptr) {
      QTest::keyClick(box, Qt::Key_Escape);
      return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
  }

  static QAbstractButton* find(const QMessageBox& box, const Answer& answer) {
    if (answer.text.isEmpty()) {
      return box.button(answer.button);
    }
    for (QAbstractButton* button : box.buttons()) {
      if (button->text().remove('&') == answer.text) {
        return button;
      }
    }
    return nullptr;
  }

  QTimer poll_;
  QPointer<QMessageBox> answered_;
};
