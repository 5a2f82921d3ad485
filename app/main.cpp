#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "ui/windows/application.h"

namespace {

// For a machine without a screen: when VANTRELPROG_SCREENSHOT names a file,
// the main window is saved there as soon as it is up, and the program ends.
void scheduleScreenshot() {
  const QString path = qEnvironmentVariable("VANTRELPROG_SCREENSHOT");
  if (path.isEmpty()) {
    return;
  }
  QTimer::singleShot(500, [path] {
    if (QWidget* window = QApplication::activeModalWidget()) {
      window->grab().save(path);
      window->close();
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  scheduleScreenshot();
  vantrel::Application app;
  return app.run(QApplication::arguments());
}
