// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/message_box_service.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/widgets/title_room.h"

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

QMessageBox::StandardButtons qtButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::OverwriteSaveAsCancel:
      return QMessageBox::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

// The buttons that are no standard ones, each with the answer it gives.
std::vector<std::pair<QAbstractButton*, MessageAnswer>> addOwnButtons(QMessageBox& box,
                                                                      MessageButtons buttons) {
  if (buttons != MessageButtons::OverwriteSaveAsCancel) {
    return {};
  }
  return {{box.addButton(QCoreApplication::translate("vantrel::MessageBoxService", "&Overwrite"),
                         QMessageBox::DestructiveRole),
           MessageAnswer::Overwrite},
          {box.addButton(QCoreApplication::translate("vantrel::MessageBoxService", "&Save as..."),
                         QMessageBox::AcceptRole),
           MessageAnswer::SaveAs}};
}

// Below the window when the screen has room there, else above it; a box
// that has been moved is not centred on its parent again when shown.
void placeBeside(QMessageBox& box, const QWidget& window) {
  box.adjustSize();
  const QRect frame = window.frameGeometry();
  const QSize size = box.frameGeometry().size();
  const QRect screen = window.screen()->availableGeometry();
  constexpr int Gap = 8;
  QPoint topLeft(frame.center().x() - size.width() / 2, frame.bottom() + Gap);
  if (topLeft.y() + size.height() > screen.bottom()) {
    topLeft.setY(frame.top() - Gap - size.height());
  }
  topLeft.setX(std::clamp(topLeft.x(), screen.left(),
                          std::max(screen.left(), screen.right() - size.width())));
  topLeft.setY(std::max(topLeft.y(), screen.top()));
  box.move(topLeft);
}

// A box with a short text would be narrower than its title; a spacer
// across the bottom of its grid keeps it wide enough.
void keepTitleWhole(QMessageBox& box) {
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(
        new QSpacerItem(titleRoom(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
  }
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
  const auto ownButtons = addOwnButtons(box, request.buttons);
  if (!ownButtons.empty()) {
    // Enter must not write over what someone else saved.
    box.setDefaultButton(QMessageBox::Cancel);
  }
  // Names of files, ports and programs stand in these texts: none of them
  // is markup, so none may be read as such.
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(request.detail);
  if (auto* detail = box.findChild<QLabel*>("qt_msgbox_informativelabel")) {
    detail->setTextFormat(Qt::PlainText);
  }
  box.setDetailedText(request.details);
  if (request.detailIsList) {
    // The box then grows to the longest line instead of wrapping it.
    if (auto* list = box.findChild<QLabel*>("qt_msgbox_informativelabel")) {
      list->setWordWrap(false);
    }
  }
  // Last, since each change of the box's contents lays it out anew.
  keepTitleWhole(box);
  if (request.keepInView && request.keepInView->isVisible()) {
    placeBeside(box, *request.keepInView);
  }
  const int answer = box.exec();
  for (const auto& [button, ownAnswer] : ownButtons) {
    if (box.clickedButton() == button) {
      return ownAnswer;
    }
  }
  switch (answer) {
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
    case MessageButtons::YesNo:
      return MessageAnswer::No;
    case MessageButtons::YesNoCancel:
    case MessageButtons::OverwriteSaveAsCancel:
      return MessageAnswer::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return MessageAnswer::Ok;
}

}  // namespace vantrel
