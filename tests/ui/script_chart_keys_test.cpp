// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "config/timer_image.h"
#include "file_dialog_recorder.h"
#include "main_window_fixture.h"
#include "popup_menu_picker.h"
#include "queued_events.h"
#include "ui/commands/file_commands.h"
#include "ui/widgets/colour_contrast.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/script_picture.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"

using namespace vantrel;

namespace {

// Three steps with delays, then one without delay that still moves the wing.
TimerImage scriptedImage() {
  TimerImage image;
  image.applyLimitDefaults();
  DataSetRecord record = image.dataSet(1);
  const int steps[][4] = {{30, 128, 220, 25}, {200, 60, 10, 50}, {90, 250, 160, 25}, {0, 40, 0, 0}};
  int n = 1;
  for (const auto& step : steps) {
    for (const StepColumn column :
         {StepColumn::Stabilizer, StepColumn::Wing, StepColumn::Rudder, StepColumn::Delay}) {
      record.setStepValue(n, column, static_cast<std::uint8_t>(step[static_cast<int>(column)]));
    }
    ++n;
  }
  return image;
}

// The main window with a file open whose first data set holds a script.
class ScriptChartKeysTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    const TimerImage image = scriptedImage();
    QFile file(folder_.filePath("glider.vtl"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(image.bytes().data()), TimerImage::Size);
    file.close();
    start();
    commands_->files().openFile(file.fileName());
    ASSERT_EQ(chart().drawnSteps(), 4);
  }

  ScriptChart& chart() { return *window_->page(1)->findChild<ScriptChart*>(); }
  StepGrid& grid() { return *window_->page(1)->findChild<StepGrid*>(); }

  // A key as the window system delivers it: to the window, then to the
  // widget that has the focus.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window_->windowHandle(), key, modifiers);
  }

  // How many menus open while `act` runs; each is closed with Escape after
  // its items are noted.
  int menusOpenedBy(const std::function<void()>& act) {
    int opened = 0;
    EventLoopWatcher closer([this, &opened] {
      QMenu* menu = settledPopupMenu();
      if (menu != nullptr) {
        ++opened;
        items_.clear();
        for (QAction* action : menu->actions()) {
          items_ << action->text();
        }
        QTest::keyClick(menu, Qt::Key_Escape);
      }
      return false;
    });
    act();
    // A menu opens in the event that asks for it, or in one queued by it:
    // none can open after those have run.
    EXPECT_TRUE(runQueuedEvents());
    return opened;
  }

  QTemporaryDir folder_;
  QStringList items_;
};

}  // namespace

TEST_F(ScriptChartKeysTest, TabReachesTheChartAndTheArrowsWalkItsStepsAndTheGridsRows) {
  grid().setFocus();
  grid().setCurrentCell(0, 1);
  press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &chart());
  EXPECT_EQ(chart().selectedStep(), 1);
  struct Case {
    Qt::Key key;
    int step;
  };
  // Step 4 has no delay and comes after the script's time: the keys reach
  // it all the same, and go no further.
  const Case cases[] = {{Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Down, 4},
                        {Qt::Key_Right, 4}, {Qt::Key_Left, 3},  {Qt::Key_Up, 2},
                        {Qt::Key_Home, 1},  {Qt::Key_Left, 1},  {Qt::Key_End, 4}};
  for (const Case& c : cases) {
    press(c.key);
    EXPECT_EQ(chart().selectedStep(), c.step) << c.key;
    EXPECT_EQ(grid().currentRow() + 1, c.step) << c.key;
    EXPECT_EQ(QApplication::focusWidget(), &chart());
  }
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Detherm. position, Stabilizer");
  press(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), &chart());
}

// The menu key opens the chart's menu, whether the platform sends it as a
// key or turns it into a context menu event from the keyboard; Shift+F10
// opens it too.
TEST_F(ScriptChartKeysTest, TheMenuKeyOpensTheChartsMenu) {
  chart().setFocus();
  EXPECT_EQ(menusOpenedBy([this] { press(Qt::Key_Menu); }), 1);
  EXPECT_EQ(items_, (QStringList{"Save as PNG...", "Save as SVG...", "", "&Play\tSpace",
                                 "S&top\tEsc", "Back to &Start\tHome", "Play Spee&d",
                                 "Move the servos \u2014 model on the bench, hands clear"}));
  EXPECT_EQ(menusOpenedBy([this] {
              QContextMenuEvent event(QContextMenuEvent::Keyboard, chart().rect().center(),
                                      chart().mapToGlobal(chart().rect().center()));
              QApplication::sendEvent(&chart(), &event);
            }),
            1);
  EXPECT_EQ(menusOpenedBy([this] { press(Qt::Key_F10, Qt::ShiftModifier); }), 1);
  EXPECT_EQ(menusOpenedBy([this] { press(Qt::Key_F10); }), 0);
}

// Saved from the real menu, opened with the keyboard: twice the pixels,
// titled with the file and the data set.
TEST_F(ScriptChartKeysTest, ThePngSavedFromTheMenuIsTwiceTheSizeAndTitled) {
  FileDialogRecorder files;
  const QString png = folder_.filePath("chart.png");
  files.answers = {png};
  chart().setFocus();
  press(Qt::Key_End);
  EventLoopWatcher picker([] {
    QMenu* menu = settledPopupMenu();
    if (menu == nullptr) {
      return false;
    }
    menu->setActiveAction(menu->actions().front());
    QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); });
    return true;
  });
  press(Qt::Key_Menu);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(png); }));
  const QImage saved(png, "png");
  EXPECT_EQ(saved.size(), (chart().size() + QSize(0, ScriptPicture::titleHeight(chart()))) * 2);
  EXPECT_EQ(saved.text("Title"), "glider.vtl, Data Set 1");
}

// The whole window under a dark desktop palette: the chart's background and
// lines follow it, and a picture is left for a reviewer's eyes.
TEST_F(ScriptChartKeysTest, UnderADarkPaletteTheWindowAndTheChartStayReadable) {
  const QPalette before = QApplication::palette();
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
  dark.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
  dark.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
  dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
  dark.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
  dark.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x60));
  dark.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  QApplication::setPalette(dark);
  // The windows hear of a new palette through the event loop, as they do
  // when the desktop's theme changes.
  ASSERT_TRUE(QTest::qWaitFor([&] { return chart().palette() == dark; }));
  const QImage picture = chart().grab().toImage();
  const QImage window = window_->grab().toImage();
  QApplication::setPalette(before);
  ASSERT_TRUE(QTest::qWaitFor([&] { return chart().palette() == before; }));

  EXPECT_EQ(picture.pixel(chart().pointIn(chart().size(), 1, 90)),
            dark.color(QPalette::Base).rgb());
  for (const Servo servo : {Servo::Stabilizer, Servo::Wing, Servo::Rudder}) {
    EXPECT_GE(contrastRatio(ScriptChart::servoColor(servo, dark), dark.color(QPalette::Base)), 3.0);
  }
  EXPECT_EQ(picture.pixel(chart().pointIn(chart().size(), 1, 30)),
            ScriptChart::servoColor(Servo::Stabilizer, dark).rgb());
  EXPECT_EQ(picture.pixel(chart().pointIn(chart().size(), 2, 60)),
            ScriptChart::servoColor(Servo::Wing, dark).rgb());
  EXPECT_EQ(picture.pixel(chart().pointIn(chart().size(), 2, 10)),
            ScriptChart::servoColor(Servo::Rudder, dark).rgb());
  // Most of the window is dark.
  int darkPixels = 0;
  for (int y = 0; y < window.height(); y += 4) {
    for (int x = 0; x < window.width(); x += 4) {
      darkPixels += qGray(window.pixel(x, y)) < 0x50 ? 1 : 0;
    }
  }
  EXPECT_GT(darkPixels, (window.width() / 4) * (window.height() / 4) * 3 / 4);
  ASSERT_TRUE(QDir().mkpath(VANTREL_SCREENSHOT_FOLDER));
  EXPECT_TRUE(window.save(QString(VANTREL_SCREENSHOT_FOLDER) + "/dark.png", "PNG"));
}

// A play from the keyboard walks the grid's rows with the steps, to the
// step after the script's time.
TEST_F(ScriptChartKeysTest, SpacePlaysTheScriptAndTheGridFollowsTheSteps) {
  chart().setFocus();
  std::vector<int> rows;
  QObject::connect(&grid(), &QTableWidget::currentCellChanged,
                   [&rows](int row) { rows.push_back(row + 1); });
  press(Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor(
      [this] { return chart().player().state() == ScriptPlayer::State::Paused; }, 5000));
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(chart().player().time(), 2000000);
}
