// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/main_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "ui/widgets/port_list.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/about_box.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/help_window.h"
#include "ui/windows/shared_fields.h"

// The main window's help: the guide at the part about the control in use,
// and on Windows the About box from the system menu.
namespace vantrel {

namespace {

#ifdef Q_OS_WIN
constexpr unsigned AboutCommand = 0x0010;
#endif

}  // namespace

// The guide over the window, at the part named (none: its start).
void MainWindow::showHelp(const QString& section) {
  HelpWindow help(this);
  help.openAt(section);
  help.exec();
}

// The part of the guide about the control that holds the focus: its script,
// its data set, the shared settings or the control's own part.
QString MainWindow::helpSectionOf(const QWidget* focus) const {
  const auto within = [focus](const QWidget* control) {
    return focus != nullptr && (control == focus || control->isAncestorOf(focus));
  };
  for (const QWidget* widget = focus; widget != nullptr; widget = widget->parentWidget()) {
    if (qobject_cast<const StepGrid*>(widget) || qobject_cast<const ScriptChart*>(widget)) {
      return "the-hook-release-script";
    }
  }
  if (std::any_of(pages_.begin(), pages_.end(), within)) {
    return "editing-a-data-set";
  }
  const QList<QWidget*> shared = shared_->leftColumns() + shared_->voltages();
  if (std::any_of(shared.begin(), shared.end(), within)) {
    return "the-shared-settings";
  }
  const std::pair<const QWidget*, const char*> parts[] = {
      {portList_, "first-start-and-the-port"},
      {manualConfigBox_, "the-limits-and-manual-config"},
      {limitsButton_, "the-limits-and-manual-config"},
      {fileNameEdit_, "files"},
      {fileButton_, "files"},
      {doButton_, "programming-the-timer"},
  };
  for (const auto& [control, section] : parts) {
    if (within(control)) {
      return section;
    }
  }
  return {};
}

#ifdef Q_OS_WIN
void MainWindow::showAboutBox() {
  AboutBox about(this);
  about.exec();
}

void MainWindow::addAboutToSystemMenu() {
  HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE);
  const QString text = HelpWindow::aboutItemText();
  if (menu == nullptr || text.isEmpty()) {
    return;
  }
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, AboutCommand, reinterpret_cast<LPCWSTR>(text.utf16()));
}

// The system reserves the low four bits of a system command.
bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  const auto* msg = static_cast<const MSG*>(message);
  if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == AboutCommand) {
    showAboutBox();
    *result = 0;
    return true;
  }
  return QDialog::nativeEvent(eventType, message, result);
}
#endif

}  // namespace vantrel
