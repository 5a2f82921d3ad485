// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <utility>

class QWidget;

namespace vantrel {

enum class MessageIcon { Error, Warning, Information, Question };
// OverwriteSaveAsCancel: a file to be saved over changed since it was read.
enum class MessageButtons { Ok, YesNo, YesNoCancel, OverwriteSaveAsCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel, Overwrite, SaveAs };

struct MessageRequest {
  MessageRequest(QString text, MessageIcon icon, MessageButtons buttons = MessageButtons::Ok,
                 QString detail = {})
      : text(std::move(text)), icon(icon), buttons(buttons), detail(std::move(detail)) {}

  QString text;
  MessageIcon icon;
  MessageButtons buttons;
  QString detail;             // extra words beside the program's own text, such as the OS reason
  QString details;            // a longer list the user may open ("Show Details...")
  bool detailIsList = false;  // one item a line, each kept whole on its line
  QWidget* keepInView = nullptr;  // a window the box is placed beside rather than over
};

// Every message box of the program goes through here, so that a test can
// answer a box and see what would have been shown without a modal window
// blocking it.
class MessageBoxService {
 public:
  using Handler = std::function<MessageAnswer(QWidget* parent, const MessageRequest& request)>;

  static MessageAnswer show(QWidget* parent, const MessageRequest& request);

  // Replaces the real boxes; an empty handler brings them back.
  static void setHandler(Handler handler);

 private:
  static MessageAnswer showModal(QWidget* parent, const MessageRequest& request);
};

}  // namespace vantrel
