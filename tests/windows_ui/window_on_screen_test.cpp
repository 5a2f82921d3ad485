// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the display of the Windows test run, a 1366 x 768
// screen, with Windows' dialog font: whole at 100 %; scaled to 125 % and
// 150 % (and 200 %), whole where it fits, else at the top left of the free area with
// the rest a scroll away; its texts whole at every scale.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "config/memory_settings_store.h"
#include "tests/ui/cut_texts.h"
#include "ui/commands/command_set.h"
#include "ui/widgets/dialog_units.h"
#include "ui/windows/main_window.h"

using namespace vantrel;

namespace {

// Set in the runs of this program that open the window at a scale.
constexpr char ScaleVariable[] = "VANTREL_TEST_SCALE";

}  // namespace

// What every window of the program is drawn in, as Windows draws its
// dialogs: the test run installs Tahoma as Windows has it.
TEST(WindowOnScreen, TheDialogFontIsTahoma) {
  EXPECT_EQ(QFontInfo(DialogUnits::dialogFont()).family(), "Tahoma");
}

// Runs in the runs below, each at its scale.
TEST(WindowOnScreen, OpensWithinTheScreenAtItsScale) {
  if (qEnvironmentVariableIsEmpty(ScaleVariable)) {
    GTEST_SKIP() << "runs at a scale of its own, from OpensWithinTheScreenAtEachScale";
  }
  MemorySettingsStore store;
  CommandSet commands(store);
  MainWindow window(commands);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The frame is the window manager's, which may place it a pixel or two
  // off the corner Qt asked for when the window is scaled.
  constexpr int FrameSlack = 2;
  const QRect free = window.screen()->availableGeometry();
  const QRect room = free.adjusted(-FrameSlack, -FrameSlack, FrameSlack, FrameSlack);
  ASSERT_TRUE(QTest::qWaitFor([&] { return room.contains(window.frameGeometry()); }))
      << "frame " << window.frameGeometry().width() << "x" << window.frameGeometry().height()
      << " at " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " on "
      << free.width() << "x" << free.height();
  const auto* scroller = window.findChild<QScrollArea*>();
  ASSERT_NE(scroller, nullptr);
  const bool whole = window.size() == scroller->widget()->size();
  if (qgetenv(ScaleVariable) == "1") {
    EXPECT_TRUE(whole) << window.width() << "x" << window.height() << " of "
                       << scroller->widget()->width() << "x" << scroller->widget()->height();
  }
  if (!whole) {
    EXPECT_LE((window.frameGeometry().topLeft() - free.topLeft()).manhattanLength(),
              2 * FrameSlack);
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible() ||
                scroller->verticalScrollBar()->isVisible());
  }
  EXPECT_EQ(cutTexts(window).join("\n").toStdString(), "");
}

TEST(WindowOnScreen, OpensWithinTheScreenAtEachScale) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
  // At 200 % the window cannot fit: it opens at the top left, scrolling.
  for (const char* scale : {"1", "1.25", "1.5", "2"}) {
    SCOPED_TRACE(scale);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ScaleVariable, scale);
    environment.insert("QT_SCALE_FACTOR", scale);
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=WindowOnScreen.OpensWithinTheScreenAtItsScale"});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
  }
}
