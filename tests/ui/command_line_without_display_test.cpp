// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>
#include <QStringList>

#include "ui/windows/about_box.h"

namespace {

struct ProgramRun {
  // Stays apart from the statuses the tests expect, 0 and 2, so a run that crashed cannot pass for
  // either.
  int status = -1;
  QString out;
  QString err;
};

// The program itself, where there is no display to be had.
ProgramRun runWithoutDisplay(const QStringList& arguments) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The rest of the environment is passed on. QT_QPA_PLATFORM has to go too: a test run that sets
  // it to a platform needing no screen would hide a program that asks for a display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(name);
  }
  program.setProcessEnvironment(environment);
  program.start(VANTREL_GUI_EXECUTABLE, arguments);
  // A program that hangs fails the test after 30 seconds instead of blocking it.
  EXPECT_TRUE(program.waitForFinished(30000));
  ProgramRun run;
  run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  // Windows ends a printed line with a carriage return as well.
  run.out = QString::fromUtf8(program.readAllStandardOutput()).replace("\r\n", "\n");
  run.err = QString::fromUtf8(program.readAllStandardError());
  return run;
}

}  // namespace

TEST(CommandLineWithoutDisplay, VersionAndHelpAnswerInEveryForm) {
  struct Case {
    const char* argument;
    const char* output;
  };
  // Both forms are compared with the complete output, line end included, so an additional line on
  // standard output fails.
  const Case cases[] = {
      {"--version", "VantrelProg " VANTREL_VERSION "\n"},
      {"-v", "VantrelProg " VANTREL_VERSION "\n"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = runWithoutDisplay({c.argument});
    EXPECT_EQ(run.status, 0) << c.argument << run.err.toStdString();
    EXPECT_EQ(run.out, c.output) << c.argument;
  }
  // The help is checked by one piece only, the `--sheet` option with its value, so its other
  // wording can change freely.
  for (const char* help : {"--help", "-h", "--help-all"}) {
    const ProgramRun run = runWithoutDisplay({help});
    EXPECT_EQ(run.status, 0) << help << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("--sheet <OUT>")) << help << run.out.toStdString();
  }
}

// The refusal and the help both go to standard error; standard output stays empty, so a script
// that reads it gets nothing it could take for a result.
TEST(CommandLineWithoutDisplay, AnUnknownOptionIsRefusedWithTheHelp) {
  const ProgramRun run = runWithoutDisplay({"--no-such-option"});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.err.contains("Unknown option 'no-such-option'")) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains("--version")) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
}

TEST(CommandLineWithoutDisplay, TheAboutBoxNamesTheVersionThatVersionPrints) {
  // Drops the program's name and keeps all that follows the first space, so a version with spaces
  // in it would stay whole.
  const QString printed = runWithoutDisplay({"--version"}).out.trimmed().section(' ', 1);
  ASSERT_FALSE(printed.isEmpty());
  vantrel::AboutBox about(nullptr);
  QStringList texts;
  for (const QLabel* label : about.findChildren<QLabel*>()) {
    texts << label->text();
  }
  // The list is searched for a label with exactly this text, not for a part of one, so the box and
  // the separately started program must agree on the full version.
  EXPECT_TRUE(texts.contains("VantrelProg Version " + printed)) << texts.join('|').toStdString();
}
