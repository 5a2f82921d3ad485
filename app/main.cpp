// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <csignal>

#include "config/file_size_signal.h"
#include "link/standard_descriptors.h"
#include "ui/windows/application.h"

int main(int argc, char** argv) {
  // Before Qt opens anything: its warnings go to descriptor 2, which must
  // never be the serial port.
  if (!vantrel::OpenStandardDescriptors()) {
    return 2;
  }
  vantrel::LetWritesPastTheSizeLimitFail();
#ifndef Q_OS_WIN
  // A pipe whose reader went (a log piped into a pager that was closed)
  // is no reason to drop the user's unsaved edits.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  // The help, the version and a sheet need no screen, and must be given
  // where there is none. Windows always has its own platform at hand, with
  // the system's fonts; its offscreen platform may have none, and a sheet
  // would carry no text.
#ifndef Q_OS_WIN
  if (vantrel::Application::needsNoDisplay(argc, argv)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
#endif
  QApplication application(argc, argv);
  vantrel::Application app;
  return app.run(QApplication::arguments());
}
