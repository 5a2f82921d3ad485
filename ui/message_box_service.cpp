#include "ui/message_box_service.h"

#include <QApplication>
#include <QMessageBox>

namespace vantrel {

namespace {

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
  const bool yesNo = request.buttons == MessageButtons::YesNo;
  QMessageBox box(qtIcon(request.icon), QApplication::applicationName(), request.text,
                  yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
  box.setInformativeText(request.detail);
  const int answer = box.exec();
  if (!yesNo) {
    return MessageAnswer::Ok;
  }
  return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace vantrel
