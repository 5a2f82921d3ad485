#pragma once

#include <QStringList>

namespace vantrel {

// The application: names the place of the stored settings after the
// executable, runs the main window modally and ends when it closes.
class Application {
 public:
  // Always ends the program; the result is the process's exit status.
  // A file named after the program (as a file manager passes the one the
  // user opened) is opened in the window as File > Open would.
  int run(const QStringList& arguments);
};

}  // namespace vantrel
