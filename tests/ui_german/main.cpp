// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <string>

// The window tests in German, started as a German user's session starts the
// program: LANG and LC_ALL name the locale before the application is made,
// Qt takes its numbers from them and the C library is switched to them by
// Qt itself. Nothing here sets Qt's default locale. Where the machine has
// no German locale for the C library, one is built into a folder of the
// run's own (LOCPATH), as the C library would read an installed one.

namespace {

constexpr const char* German = "de_DE.UTF-8";

bool libraryKnows(const char* locale) {
  const bool known = std::setlocale(LC_ALL, locale) != nullptr;
  std::setlocale(LC_ALL, "C");
  return known;
}

// localedef warns about the locale's sources and still writes it; whether it
// is there is what the C library then says.
bool buildGerman(const QString& folder) {
  const std::string command =
      "localedef -i de_DE -f UTF-8 '" + folder.toStdString() + "/" + German + "' >/dev/null 2>&1";
  std::system(command.c_str());
  qputenv("LOCPATH", folder.toLocal8Bit());
  return libraryKnows(German);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir configHome;
  qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  QTemporaryDir localeFolder;
  if (!GTEST_FLAG_GET(list_tests) && !libraryKnows(German) && !buildGerman(localeFolder.path())) {
    std::fprintf(stderr, "No German locale: localedef (Debian's locales) could not build one\n");
    return 1;
  }
  qputenv("LANG", German);
  qputenv("LC_ALL", German);
  qunsetenv("LANGUAGE");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
