// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {

// A desktop's screen that shows the whole window, and beside it a small
// laptop's 1366 x 768 pixels at 150 %, for the tests of a window that has to
// fit the screen it is on.
void useOffscreenScreens(const QString& folder) {
  QFile screens(folder + "/screens.json");
  if (!screens.open(QIODevice::WriteOnly)) {
    qFatal("cannot write %s", qPrintable(screens.fileName()));
  }
  screens.write(R"({"screens": [
    {"name": "Desktop", "x": 0, "y": 0, "width": 1920, "height": 1080, "dpr": 1},
    {"name": "Laptop", "x": 1920, "y": 0, "width": 911, "height": 512, "dpr": 1.5}
  ]})");
  screens.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toLocal8Bit());
}

}  // namespace

// Every window test runs on the offscreen platform and in a config and a
// data home of its own, so a developer's stored port and file name, and the
// backups that programming keeps, are never touched.
int main(int argc, char** argv) {
  QTemporaryDir configHome;
  qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    useOffscreenScreens(configHome.path());
  }
  QApplication app(argc, argv);
  // Numbers are shown with the user's thousands separator; pin one locale so
  // the expected texts do not depend on the machine.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
