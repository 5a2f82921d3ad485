// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <iostream>

#include "ui/widgets/dialog_units.h"

// The windows on a small laptop's screen of 1366 x 768 pixels at 100 %, the
// smallest a flyer is likely to bring to the field, with a config and a
// data home of their own. On Linux that screen is the offscreen platform's;
// on Windows the windows run on the system's own platform, and the test
// run's display is that screen (scripts/test-windows.sh).
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir configHome;
  qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
#ifdef _WIN32
  QTemporaryDir localAppData;
  qputenv("LOCALAPPDATA", localAppData.path().toLocal8Bit());
#else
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
#endif
  QApplication app(argc, argv);
  // The numbers stay the same in every language's run: they follow the
  // desktop's locale, not the language of the texts.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
#ifdef _WIN32
  // Whether a text fits on Windows is a question of the font Windows draws
  // its dialogs in; measured in any other it fits or not by chance.
  const QString family = QFontInfo(vantrel::DialogUnits::dialogFont()).family();
  if (family != "Tahoma") {
    std::cerr << "The windows would be drawn in " << family.toStdString()
              << ", not in Windows' dialog font Tahoma\n";
    return 1;
  }
#endif
  return RUN_ALL_TESTS();
}
