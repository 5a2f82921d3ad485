#include "ui/windows/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include "ui/services/qt_settings_store.h"
#include "ui/widgets/app_icon.h"
#include "ui/windows/main_window.h"

namespace vantrel {

int Application::run(const QStringList& arguments) {
  // A renamed executable keeps its settings apart under its own name.
  const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  QCoreApplication::setApplicationName(name);
  QApplication::setWindowIcon(AppIcon::make());
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(VANTREL_APP_ID);
  QtSettingsStore settings(name);
  MainWindow dialog(settings);
  if (arguments.size() > 1) {
    // Absolute, so that the name OK stores opens again from any folder.
    const QString path = QFileInfo(arguments.at(1)).absoluteFilePath();
    // Once the window is up, so that a file error shows over it.
    QTimer::singleShot(0, &dialog, [&dialog, path] { dialog.fileCommands().openFile(path); });
  }
  dialog.exec();
  return 0;
}

}  // namespace vantrel
