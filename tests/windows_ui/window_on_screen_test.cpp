// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the display of the Windows test run, a 1366 x 768
// screen, with Windows' dialog font: whole at 100 %; scaled to 125 % and
// 150 % (and 200 %), whole where it fits, else at the top left of the free area with
// the rest a scroll away; its texts whole at every scale, and its layout the
// one at 100 % made larger by the scale, rows and lines of the step grid as
// much as the rest.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "config/memory_settings_store.h"
#include "tests/ui/cut_texts.h"
#include "ui/commands/command_set.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/main_window.h"

using namespace vantrel;

namespace {

// Set in the runs of this program that open the window at a scale.
constexpr char ScaleVariable[] = "VANTREL_TEST_SCALE";

// The window's layout in pixels of its own, which a scale leaves alone
// where the layout follows the scale: the whole window, and a line of the
// step grid.
struct Layout {
  int width = 0;
  int height = 0;
  int gridLine = 0;
};

// How a run at a scale tells the layout it found.
const QRegularExpression LayoutLine("layout (\\d+)x(\\d+), grid line (\\d+)");

// Whether `pixels` is `expected` within 3 %: a text's width at a scale
// may round to a pixel less or more than the scale makes of it.
bool nearly(int pixels, int expected) {
  return std::abs(pixels - expected) * 100 <= 3 * expected;
}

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
  const auto* grid = window.findChild<StepGrid*>();
  ASSERT_NE(grid, nullptr);
  std::cout << "layout " << scroller->widget()->width() << "x" << scroller->widget()->height()
            << ", grid line " << grid->verticalHeader()->defaultSectionSize() << std::endl;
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
  std::map<std::string, Layout> layouts;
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
    const QRegularExpressionMatch found = LayoutLine.match(output);
    ASSERT_TRUE(found.hasMatch()) << output.toStdString();
    layouts[scale] = {found.captured(1).toInt(), found.captured(2).toInt(),
                      found.captured(3).toInt()};
  }
  const Layout& unscaled = layouts["1"];
  for (const auto& [scale, layout] : layouts) {
    SCOPED_TRACE(scale);
    EXPECT_TRUE(nearly(layout.width, unscaled.width) && nearly(layout.height, unscaled.height))
        << layout.width << "x" << layout.height << " against " << unscaled.width << "x"
        << unscaled.height << " at 100 %";
    EXPECT_EQ(layout.gridLine, unscaled.gridLine);
  }
}
