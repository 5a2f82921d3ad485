/*
 * Puts a message request to the user and turns the button pressed into an answer. A request goes
 * to the installed handler when there is one, and only otherwise becomes a modal QMessageBox. Both
 * paths give the same answer type, so a caller cannot tell which one ran.
 */
#include "ui/message_box_service.h"

#include <QApplication>
#include <QMessageBox>

namespace vantrel {

namespace {

// Built on first use, so a handler can be installed even while other static objects are still
// being set up.
MessageBoxService::Handler& installedHandler() {
  static MessageBoxService::Handler handler;
  return handler;
}

QMessageBox::Icon qtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

}  // namespace

MessageAnswer MessageBoxService::show(QWidget* parent, const MessageRequest& request) {
  if (installedHandler()) {
    return installedHandler()(parent, request);
  }
  return showModal(parent, request);
}

void MessageBoxService::setHandler(Handler handler) {
  installedHandler() = std::move(handler);
}

MessageAnswer MessageBoxService::showModal(QWidget* parent, const MessageRequest& request) {
  QMessageBox box(qtIcon(request.icon), QApplication::applicationName(), request.text,
                  qtButtons(request.buttons), parent);
  box.setInformativeText(request.detail);
  // exec() blocks in its own event loop until the box closes, then returns the standard button as
  // an int.
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    default:
      break;
  }
  // A question closed without an answer changes nothing.
  switch (request.buttons) {
    // A plain Ok also lands here; for YesNo any result other than the two buttons counts as No,
    // never Yes.
    case MessageButtons::YesNo:
      return MessageAnswer::No;
    case MessageButtons::YesNoCancel:
      return MessageAnswer::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return MessageAnswer::Ok;
}

}  // namespace vantrel
