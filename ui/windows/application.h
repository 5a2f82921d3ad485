// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace vantrel {

// The application: names the place of the stored settings after the
// executable, reads the command line, wires the configuration, the session
// and the commands on those settings, runs the main window on them modally
// and ends when the user closes it. A language chosen in the settings window
// builds the window again in that language, on the same commands.
class Application {
 public:
  // Always ends the program; the result is the process's exit status.
  // A file named on the command line (as a file manager passes the one the
  // user opened) is opened in the window as File > Open would. With
  // --screenshot, the window is saved as a picture once it is up and the
  // program ends, for a machine without a screen.
  // With --sheet, the sheet of FILE is written and the program ends; no
  // window opens.
  int run(const QStringList& arguments);
  // Whether the command line asks for nothing a display is needed for;
  // read before there is any application object.
  static bool needsNoDisplay(int argc, char** argv);
};

}  // namespace vantrel
