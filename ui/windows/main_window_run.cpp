// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/main_window_run.h"

#include "config/stored_settings.h"
#include "ui/services/translations.h"

namespace vantrel {

MainWindowRun::MainWindowRun(CommandSet& commands, Translations& translations)
    : commands_(commands),
      translations_(translations),
      window_(std::make_unique<MainWindow>(commands)) {}

// The window goes before the language changes, so that no text of the old
// one meets the new translations, and before the next one names itself as
// the owner of the boxes.
void MainWindowRun::exec() {
  while (window_->exec() == MainWindow::LanguageChosen) {
    const MainWindow::Standing before = window_->standing();
    window_.reset();
    translations_.use(StoredSettings(commands_.settings()).language());
    window_ = std::make_unique<MainWindow>(commands_, before);
  }
}

}  // namespace vantrel
