// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <iostream>

#include "config/stored_settings.h"
#include "ui/commands/command_set.h"
#include "ui/services/outside_text.h"
#include "ui/services/qt_settings_store.h"
#include "ui/services/stop_signal_watcher.h"
#include "ui/services/translations.h"
#include "ui/sheet/sheet_of_file.h"
#include "ui/widgets/app_icon.h"
#include "ui/widgets/look.h"
#include "ui/windows/main_window_run.h"

namespace vantrel {

namespace {

// The option names stay as typed; FILE and OUT name what follows them.
void addOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QCoreApplication::translate(
      "vantrel::Application",
      "Edits the configuration of a flight timer, keeps it in .vtl files and programs it."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption({"screenshot",
                    QCoreApplication::translate(
                        "vantrel::Application",
                        "Save the main window as a PNG picture in FILE once it is up, then end."),
                    "FILE"});
  parser.addOption(
      {"sheet",
       QCoreApplication::translate(
           "vantrel::Application",
           "Write the configuration sheet of FILE into OUT (.pdf or .html), then end."),
       "OUT"});
  parser.addPositionalArgument(
      "file",
      QCoreApplication::translate("vantrel::Application",
                                  "The .vtl file to open, as File > Open would."),
      "[FILE]");
}

// False when the program must end at once: after --help, or on a command
// line it cannot follow, which is shown on the standard error.
bool parse(QCommandLineParser& parser, const QStringList& arguments, int& status) {
  addOptions(parser);
  if (!parser.parse(arguments)) {
    // The error names the word it could not take, as the user typed it.
    std::fprintf(stderr, "%s\n%s", qUtf8Printable(outsideText(parser.errorText())),
                 qUtf8Printable(parser.helpText()));
    status = 2;
    return false;
  }
  if (parser.isSet("version")) {
    std::printf("%s %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                qUtf8Printable(QCoreApplication::applicationVersion()));
    status = 0;
    return false;
  }
  if (parser.isSet("help") || parser.isSet("help-all")) {
    std::fputs(qUtf8Printable(parser.helpText()), stdout);
    status = 0;
    return false;
  }
  return true;
}

int writeSheet(const QCommandLineParser& parser) {
  if (parser.positionalArguments().size() != 1) {
    std::fprintf(stderr, "%s\n%s",
                 qUtf8Printable(QCoreApplication::translate(
                     "vantrel::Application", "--sheet takes the sheet's name and one FILE")),
                 qUtf8Printable(parser.helpText()));
    return SheetOfFile::Refused;
  }
  return SheetOfFile::write(parser.value("sheet"), parser.positionalArguments().first(), std::cerr);
}

// The window a message box may stand over at that moment is saved as well:
// what is saved is what a user would see. The text cursor stands still, so
// that the same window gives the same picture from run to run.
void scheduleScreenshot(QWidget* window, const QString& path) {
  QApplication::setCursorFlashTime(0);
  QTimer::singleShot(500, window, [path] {
    if (QWidget* shown = QApplication::activeModalWidget()) {
      shown->grab().save(path, "PNG");
      shown->close();
    }
  });
}

}  // namespace

// Everything but the window itself ends before a window would open: the
// help, the version, a command line that cannot be followed and the sheet.
bool Application::needsNoDisplay(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  QCommandLineParser parser;
  addOptions(parser);
  return !parser.parse(arguments) || parser.isSet("help") || parser.isSet("help-all") ||
         parser.isSet("version") || parser.isSet("sheet");
}

int Application::run(const QStringList& arguments) {
  // A renamed executable keeps its settings apart under its own name.
  const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  QCoreApplication::setApplicationName(name);
  QCoreApplication::setApplicationVersion(VANTREL_VERSION);
  QtSettingsStore settings(name);
  const StoredSettings stored(settings);
  // Before the command line is read and any window is built: the help
  // speaks the user's language too, and each window builds its texts once.
  Translations translations(stored.language());
  QCommandLineParser parser;
  int status = 0;
  if (!parse(parser, arguments, status)) {
    return status;
  }
  if (parser.isSet("sheet")) {
    return writeSheet(parser);
  }
  QApplication::setWindowIcon(AppIcon::make());
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(VANTREL_APP_ID);
  Look::apply(Look::fromStored(stored.theme()));
  CommandSet commands(settings);
  MainWindowRun run(commands, translations);
  if (!parser.positionalArguments().isEmpty()) {
    // Absolute, so that the name OK stores opens again from any folder.
    const QString path = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
    // Once the window is up, so that a file error shows over it.
    QTimer::singleShot(0, &run.window(), [&commands, path] { commands.files().openFile(path); });
  }
  if (parser.isSet("screenshot")) {
    scheduleScreenshot(&run.window(), parser.value("screenshot"));
  }
  const StopSignalWatcher stopSignals([](int status) { QCoreApplication::exit(status); });
  run.exec();
  return stopSignals.exitStatus();
}

}  // namespace vantrel
