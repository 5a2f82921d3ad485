// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "ui/windows/main_window.h"

namespace vantrel {

class Translations;

// The main window on the commands, modal, until the user ends it. The
// windows build their texts once; a language chosen in the settings window
// ends the window on show without a question, and one that speaks it takes
// its place on the same commands: the configuration and its history, the
// file, the port, Manual Config and the data set on show stay as they were.
class MainWindowRun {
 public:
  MainWindowRun(CommandSet& commands, Translations& translations);

  // The window on show, or to be shown first before exec().
  MainWindow& window() const { return *window_; }
  void exec();

 private:
  CommandSet& commands_;
  Translations& translations_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace vantrel
