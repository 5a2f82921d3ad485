// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdlib>
#include <string>

#include "config/memory_settings_store.h"
#include "main_window_fixture.h"

using namespace vantrel;

namespace {

QScreen* screenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == name) {
      return screen;
    }
  }
  return nullptr;
}

class WindowFitsScreen : public MainWindowFixture {
 protected:
  QScrollArea* scroller() { return window_->findChild<QScrollArea*>(); }
  // Whether the whole of `widget` is in the part of the window on show.
  bool inView(const QWidget* widget) {
    QWidget* viewport = scroller()->viewport();
    const QRect place(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
    return viewport->rect().contains(place);
  }
};

// The offscreen platform with one screen of `width` x `height` pixels, and
// no window manager: a window stands where the program puts it. Its
// description is written into `folder`.
QProcessEnvironment onOneScreen(const QTemporaryDir& folder, int width, int height,
                                const char* scale) {
  QFile screens(folder.filePath("screens.json"));
  EXPECT_TRUE(screens.open(QIODevice::WriteOnly));
  screens.write(QString(R"({"screens": [{"name": "Only", "x": 0, "y": 0, "width": %1,)"
                        R"( "height": %2, "dpr": 1}]})")
                    .arg(width)
                    .arg(height)
                    .toUtf8());
  screens.close();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName());
  environment.insert("QT_SCALE_FACTOR", scale);
  return environment;
}

// The program on its own, on a screen of `width` x `height` pixels scaled
// by `scale`, saving the window it opens as `picture`.
QImage pictureOfProgram(int width, int height, const char* scale, const QString& picture) {
  QTemporaryDir folder;
  QProcess program;
  program.setProcessEnvironment(onOneScreen(folder, width, height, scale));
  program.start(VANTREL_GUI_EXECUTABLE, {"--screenshot", picture});
  EXPECT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  return QImage(picture);
}

}  // namespace

// Where the screen has room, everything shows at once: no scroll bar, and
// the window is as large as its controls need.
TEST_F(WindowFitsScreen, ALargeScreenShowsTheWholeWindow) {
  start();
  EXPECT_EQ(window_->screen()->name(), "Desktop");
  EXPECT_EQ(window_->size(), scroller()->widget()->size());
  EXPECT_FALSE(scroller()->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(scroller()->verticalScrollBar()->isVisible());
  EXPECT_TRUE(inView(findButton(window_.get(), "OK")));
  EXPECT_TRUE(inView(findButton(window_.get(), "Limits")));
}

// Moved to a 1366 x 768 laptop screen at 150 %, the window stays inside its
// free area, and every control Tab reaches, from the buttons at the top
// right to the bottom row, comes into view as it takes the focus.
TEST_F(WindowFitsScreen, OnASmallScreenTheWindowFitsAndScrollsToTheFocus) {
  start();
  QScreen* laptop = screenNamed("Laptop");
  ASSERT_NE(laptop, nullptr);
  window_->windowHandle()->setScreen(laptop);
  window_->move(laptop->availableGeometry().topLeft());
  ASSERT_TRUE(QTest::qWaitFor([&] { return window_->screen() == laptop; }));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return laptop->availableGeometry().contains(window_->frameGeometry()); }));
  const QWidget* first = QApplication::focusWidget();
  ASSERT_NE(first, nullptr);
  int visited = 0;
  do {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(inView(focus)) << focus->parentWidget()->accessibleName().toStdString();
    ++visited;
  } while (QApplication::focusWidget() != first && visited < 200);
  EXPECT_LT(visited, 200) << "Tab never came back to where it started";
  EXPECT_GT(visited, 40);
}

// The program itself on a 1366 x 768 screen: at 100 % it shows the whole
// window; at 125 % and 150 % the window is smaller than the screen. The
// picture at 150 % is kept for a reviewer to look at.
TEST(WindowFitsScreenProgram, FitsASmallLaptopScreenAtEachScale) {
  QTemporaryDir folder;
  const QImage whole = pictureOfProgram(1920, 1080, "1", folder.filePath("whole.png"));
  ASSERT_FALSE(whole.isNull());
  EXPECT_EQ(pictureOfProgram(1366, 768, "1", folder.filePath("100.png")).size(), whole.size());
  const QImage at125 = pictureOfProgram(1366, 768, "1.25", folder.filePath("125.png"));
  QDir().mkpath(VANTREL_SCREENSHOT_FOLDER);
  const QImage at150 =
      pictureOfProgram(1366, 768, "1.5", QString(VANTREL_SCREENSHOT_FOLDER) + "/window-150.png");
  for (const QImage& scaled : {at125, at150}) {
    ASSERT_FALSE(scaled.isNull());
    EXPECT_LE(scaled.width(), 1366);
    EXPECT_LE(scaled.height(), 768);
  }
  EXPECT_LT(at150.height(), whole.height() * 3 / 2);
}

namespace {

// Set in the run of this test program that opens the main window on a
// screen of its own.
constexpr char OwnScreenVariable[] = "VANTREL_TEST_ON_OWN_SCREEN";

struct OpeningScreen {
  const char* name;
  int width;
  int height;
  const char* scale;
};

const OpeningScreen OpeningScreens[] = {
    {"1366 x 768", 1366, 768, "1"},
    {"1400 x 1100", 1400, 1100, "1"},
    {"1366 x 768 at 125 %", 1366, 768, "1.25"},
};

}  // namespace

// Runs in the runs below, each on a screen of its own, with nothing but
// the program to place the window: it opens whole, centred on the free
// area. The frame the style would draw may shift it by that frame.
TEST(MainWindowOpening, LiesWholeAndCentredOnItsScreen) {
  if (qEnvironmentVariableIsEmpty(OwnScreenVariable)) {
    GTEST_SKIP() << "runs on a screen of its own, from OpensWholeOnEachScreen";
  }
  MemorySettingsStore store;
  CommandSet commands(store);
  MainWindow window(commands);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect free = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry();
  const std::string where = QString("frame %1,%2 %3x%4 on %5x%6")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(free.width())
                                .arg(free.height())
                                .toStdString();
  EXPECT_TRUE(free.contains(frame)) << where;
  constexpr int StyleFrame = 40;
  EXPECT_LE(std::abs(frame.center().x() - free.center().x()), StyleFrame) << where;
  EXPECT_LE(std::abs(frame.center().y() - free.center().y()), StyleFrame) << where;
}

TEST(MainWindowOpening, OpensWholeOnEachScreen) {
  for (const OpeningScreen& screen : OpeningScreens) {
    SCOPED_TRACE(screen.name);
    QTemporaryDir folder;
    QProcessEnvironment environment =
        onOneScreen(folder, screen.width, screen.height, screen.scale);
    environment.insert(OwnScreenVariable, "1");
    // The one test runs whole, whatever share of the tests this run has.
    environment.remove("GTEST_SHARD_INDEX");
    environment.remove("GTEST_TOTAL_SHARDS");
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=MainWindowOpening.LiesWholeAndCentredOnItsScreen"});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
  }
}
