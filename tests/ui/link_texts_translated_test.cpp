// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the timer link and the data folders hand to the windows, shown
// in the language the program started in: each sentence translated, the
// port's name and the system's own words put in as they are.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

#include "scoped_variable.h"
#include "ui/dialogs/progress_window.h"
#include "ui/services/translations.h"
#include "widget_finder.h"
#include "window_with_timer.h"

using namespace vantrel;

namespace {

// German is installed before the window is built, as at a start in German.
class GermanLinkTexts : public MainWindowFixture {
 protected:
  void checkConnection() {
    commands_->run([this] { commands_->transfers().checkConnection(); });
  }

  const Translations german_{"de", {}};
};

class GermanTimerTexts : public WindowWithTimer {
 protected:
  const Translations german_{"de", {}};
};

}  // namespace

TEST_F(GermanTimerTexts, ASilentTimerIsToldOfInGermanWithThePortsName) {
  timer_.setFaults({.noEcho = true});
  commands_->run([this] { commands_->transfers().checkConnection(); });
  ASSERT_EQ(messages_.shown.size(), 1u);
  const QString port = QString::fromStdString(timer_.devicePath());
  EXPECT_TRUE(messages_.shown[0].detail.startsWith(
      port +
      ": Der Timer hat nicht geantwortet.\nIst der Timer eingeschaltet und das Kabel fest "
      "im Timer eingesteckt? Ist " +
      port + " der Port des Timers?"))
      << messages_.shown[0].detail.toStdString();
}

// A "%2" in the port's name is no place for the next value: each value goes
// in once, after the translation.
TEST_F(GermanLinkTexts, APortThatIsNotThereIsToldOfInGermanWithItsNameAsItIs) {
  const QString port = "/dev/vantrel-%2-nowhere";
  stored_.setPort(port.toStdString());
  start();
  // Named in the window's language, as a screen reader would read it.
  auto* list = control<QComboBox>(QCoreApplication::translate("vantrel::MainWindow", "Port"));
  ASSERT_NE(list, nullptr);
  // It looks for the ports again as it drops down.
  list->showPopup();
  list->hidePopup();
  const int entry = list->findData(port, Qt::EditRole);
  ASSERT_GE(entry, 0);
  EXPECT_EQ(list->itemData(entry, Qt::DisplayRole).toString(),
            port + " \u2014 nicht angeschlossen");

  checkConnection();
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "Port belegt oder nicht vorhanden!");
  const QString detail = messages_.shown[0].detail;
  // The system's words for the failed open stay the system's.
  EXPECT_TRUE(detail.startsWith(port + ": ")) << detail.toStdString();
  EXPECT_TRUE(detail.contains('\n' + port + " ist nicht vorhanden")) << detail.toStdString();
}

TEST_F(GermanLinkTexts, NoFolderForBackupsIsToldOfInGermanNamingTheVariables) {
  const ScopedVariable dataHome("XDG_DATA_HOME", "data");
  const ScopedVariable home("HOME", "pilot");
  start();
  commands_->run([this] { commands_->files().openBackup(); });
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].detail,
            "XDG_DATA_HOME ist ein relativer Pfad (\u201edata\u201c) und HOME ist ein relativer "
            "Pfad (\u201epilot\u201c)");
}

TEST_F(GermanLinkTexts, TheProgressWindowNamesEachPhaseInGerman) {
  const struct {
    TransferStep step;
    const char* status;
    const char* shown;
  } phases[] = {
      {TransferStep::Read, "Read eeprom", "EEPROM wird gelesen"},
      {TransferStep::Write, "Write eeprom", "EEPROM wird geschrieben"},
      {TransferStep::Verify, "Verify eeprom", "EEPROM wird geprüft"},
  };
  ProgressWindow progress(ProgressWindow::Reading);
  for (const auto& phase : phases) {
    progress.phaseBegan({phase.step, phase.status, 0, 384});
    EXPECT_EQ(findByName<QLabel>(progress.window(),
                                 QCoreApplication::translate("vantrel::ProgressWindow", "Status"))
                  ->text(),
              phase.shown);
    progress.phaseEnded(true);
  }
}
