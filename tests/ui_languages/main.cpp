// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

// The windows on a small laptop's screen of 1366 x 768 pixels at 100 %, the
// smallest a flyer is likely to bring to the field, on the offscreen
// platform and with a config and a data home of their own.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir configHome;
  qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    QFile screens(configHome.path() + "/screens.json");
    if (!screens.open(QIODevice::WriteOnly)) {
      qFatal("cannot write %s", qPrintable(screens.fileName()));
    }
    screens.write(R"({"screens": [
      {"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "dpr": 1}
    ]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toLocal8Bit());
  }
  QApplication app(argc, argv);
  // The numbers stay the same in every language's run: they follow the
  // desktop's locale, not the language of the texts.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  return RUN_ALL_TESTS();
}
