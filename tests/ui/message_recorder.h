// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

#include "ui/services/message_box_service.h"

// Stands in for the message boxes while it lives: records every box that
// would have been shown, answers it, and lets a test look around at that
// moment (the box is modal, so the program is waiting on it).
class MessageRecorder {
 public:
  struct Shown {
    QString text;
    vantrel::MessageIcon icon;
    vantrel::MessageButtons buttons;
    QString detail;
    QWidget* parent;
    QString details;  // behind "Show Details..."
  };

  MessageRecorder() {
    vantrel::MessageBoxService::setHandler(
        [this](QWidget* parent, const vantrel::MessageRequest& request) {
          shown.push_back({request.text, request.icon, request.buttons, request.detail, parent,
                           request.details});
          if (whileShown) {
            whileShown(shown.back());
          }
          if (answers.empty()) {
            return unplanned(request);
          }
          const vantrel::MessageAnswer answer = answers.front();
          answers.pop_front();
          return answer;
        });
  }
  ~MessageRecorder() { vantrel::MessageBoxService::setHandler({}); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  std::vector<QString> texts() const {
    std::vector<QString> result;
    for (const Shown& box : shown) {
      result.push_back(box.text);
    }
    return result;
  }

  std::vector<Shown> shown;
  std::deque<vantrel::MessageAnswer> answers;
  std::function<void(const Shown&)> whileShown;

 private:
  // A box with OK needs no plan. A question the test did not plan for is a
  // failure; it gets what the real box gives when closed without an answer.
  static vantrel::MessageAnswer unplanned(const vantrel::MessageRequest& request) {
    switch (request.buttons) {
      case vantrel::MessageButtons::Ok:
        return vantrel::MessageAnswer::Ok;
      case vantrel::MessageButtons::YesNo:
        ADD_FAILURE() << "an unplanned question: " << request.text.toStdString();
        return vantrel::MessageAnswer::No;
      case vantrel::MessageButtons::YesNoCancel:
      case vantrel::MessageButtons::OverwriteSaveAsCancel:
        break;
    }
    ADD_FAILURE() << "an unplanned question: " << request.text.toStdString();
    return vantrel::MessageAnswer::Cancel;
  }
};
