#pragma once

namespace vantrel {

// The application: names the place of the stored settings after the
// executable, runs the main window modally and ends when it closes.
class CVantrelProgApp {
 public:
  // Always ends the program; the result is the process's exit status.
  int InitInstance();
};

}  // namespace vantrel
