#include "ui/c_vantrel_prog_app.h"

#include <QApplication>
#include <QFileInfo>

#include "ui/app_icon.h"
#include "ui/c_vantrel_prog_dlg.h"
#include "ui/qt_settings_store.h"

namespace vantrel {

int CVantrelProgApp::InitInstance() {
  // A renamed executable keeps its settings apart under its own name.
  const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  QCoreApplication::setApplicationName(name);
  QApplication::setWindowIcon(AppIcon::make());
  QtSettingsStore settings(name);
  CVantrelProgDlg dialog(settings);
  dialog.exec();
  return 0;
}

}  // namespace vantrel
