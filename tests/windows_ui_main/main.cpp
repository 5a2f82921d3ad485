// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ui/services/serial_port_list.h"
#include "windows_skips.h"

namespace {

// Runs the window tests on Windows and leaves out, with a stated reason, those that cannot pass
// there. Skips builds the list; WindowsSkips first checks its names against the registered tests
// and then, as a listener, skips each match as it starts. SystemListsCom1 is the condition of one
// entry and is asked only when that test is about to run. The steps in main depend on their order:
// environment, application, GoogleTest, check of the list, run.
bool SystemListsCom1() {
  for (const vantrel::SerialPortList::Port& port : vantrel::SerialPortList::present()) {
    // The whole name is compared, so "com1" matches but "COM10" does not.
    if (port.name.compare("COM1", Qt::CaseInsensitive) == 0) {
      return true;
    }
  }
  return false;
}

std::vector<WindowsSkips::Skip> Skips() {
  const std::string cannotAnswerChooser =
      "Windows: the file chooser is the system's own dialog, not a QFileDialog the test can find "
      "and answer (it would wait for a user)";
  const std::string chooserNameUnseen =
      "Windows: the file chooser is the system's own dialog, whose name field is no widget the "
      "test can read (the name and folder it is given are tested on Linux)";
  const std::string noPdfReader =
      "wine: the sheet is read back with pdftotext, a Linux program that a Windows program under "
      "wine cannot start";
  const std::string twoScreens =
      "wine: the windows run in one virtual X display of one size; the desktop screen and the "
      "small laptop screen beside it are screens the offscreen platform is given on Linux (the "
      "program's own run on a small screen is tested here too)";
  return {
      {"FileDialogServiceTest.TheChoosersOfferTheProgramsFilesAndTakeANameThatDoesNotExist",
       cannotAnswerChooser,
       {}},
      {"FileDialogServiceTest.AllFilesListsAFileWithoutADotInItsName", cannotAnswerChooser, {}},
      {"ChooserPlacesTest.ExportSheetOpensBesideTheFileNamedAfterIt", chooserNameUnseen, {}},
      {"ChooserPlacesTest.AfterTheFoldersGoneTheChoosersOpenAboveItWithNoName",
       chooserNameUnseen,
       {}},
      {"SheetExportTest.ExportSheetWritesWhatTheWindowShowsUnsavedEditsIncluded", noPdfReader, {}},
      {"SheetExportTest.ImageReadFromTheTimerIsNamedSo", noPdfReader, {}},
      {"SheetInGerman.HeadingsCaptionsAndFootersAreGerman", noPdfReader, {}},
      {"SheetInEveryLanguage.FitsItsPaperOnAtMostThreePages", noPdfReader, {}},
      {"ScriptChartTest.AsksBeforeReplacingAPictureAndSaysWhyOneCannotBeSaved",
       "Windows: the system words a missing folder its own way (\"Path not found\" under wine), "
       "where the test expects the C library's \"No such file or directory\"",
       {}},
      {"QtSettingsStore.ValuesSurviveInTheUsersConfigFile",
       "Windows: the settings are kept in the registry, not in a file under XDG_CONFIG_HOME "
       "(vantrel_windows_ui_tests checks the registry)",
       {}},
      {"PortListTest.LooksForDevicesAgainEachTimeItDropsDown",
       "Windows: the test takes /dev/null for a port that is there, and Windows has no /dev",
       {}},
      {"WindowFitsScreen.ALargeScreenShowsTheWholeWindow", twoScreens, {}},
      {"WindowFitsScreen.OnASmallScreenTheWindowFitsAndScrollsToTheFocus", twoScreens, {}},
      {"WindowFitsScreenProgram.FitsASmallLaptopScreenAtEachScale",
       "Windows: Qt splits the platform's options at ':', so the offscreen platform's screen file "
       "cannot be named by a Windows path (C:/...), and under wine that platform has no fonts; the "
       "window's own fitting is tested on Linux",
       {}},
      {"MainWindowOpening.OpensWholeOnEachScreen",
       "Windows: Qt splits the platform's options at ':', so the offscreen platform's screen file "
       "cannot be named by a Windows path (C:/...); where the window opens is tested on Linux",
       {}},
      {"MainWindowTest.StartsWithNoStoredSettings",
       "the system has a COM1 (under wine: this machine's /dev/ttyS0), and the port list shows the "
       "stored Com1 as the system spells it, COM1",
       SystemListsCom1},
  };
}

// Without a display driver (wine's desktop started without a display) no
// window ever shows, and each test would wait for one until the run's time
// is up: that is said once, at the start.
bool WindowsShow() {
  QWidget probe;
  probe.show();
  return QTest::qWaitForWindowExposed(&probe, 10000);
}

}  // namespace

// The window tests on Windows: the system's own platform, and a data home
// and backups of their own. The tests that cannot pass here say why.
int main(int argc, char** argv) {
  QTemporaryDir configHome;
  qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  QTemporaryDir localAppData;
  qputenv("LOCALAPPDATA", localAppData.path().toLocal8Bit());
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  if (!WindowsShow()) {
    std::cerr << "No window shows on this desktop: under wine, the display must be up before "
                 "the first wine program starts\n";
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  auto skips = std::make_unique<WindowsSkips>(Skips());
  const std::vector<std::string> unknown = skips->unknownIn(*::testing::UnitTest::GetInstance());
  for (const std::string& name : unknown) {
    std::cerr << "A skip names no test: " << name << "\n";
  }
  if (!unknown.empty()) {
    return 1;
  }
  // The list of listeners owns it from here.
  ::testing::UnitTest::GetInstance()->listeners().Append(skips.release());
  return RUN_ALL_TESTS();
}
