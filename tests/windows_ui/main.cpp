// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

// The windows run on the system's own platform. The backups that programming
// keeps go to a folder of the run's own, never the user's.
int main(int argc, char** argv) {
  QTemporaryDir localAppData;
  qputenv("LOCALAPPDATA", localAppData.path().toLocal8Bit());
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
