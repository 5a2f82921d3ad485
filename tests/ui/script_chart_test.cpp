// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/script_chart.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <array>
#include <cstdint>

#include "tests/ui/context_menu_picker.h"
#include "tests/ui/file_dialog_recorder.h"
#include "tests/ui/message_recorder.h"
#include "tests/ui/page_on_model.h"
#include "tests/ui/popup_menu_picker.h"
#include "tests/ui/step_grid_driver.h"
#include "ui/widgets/script_picture.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"

using namespace vantrel;

namespace {

// Checks the chart on a shown page against three known steps, through its pixels, its script, its
// accessible text, its tooltip and its saved pictures. The fixture writes the steps to the record
// first and then loads the page from it; what is typed into the grid gets back to the record only
// through store(). Pixel checks ask the chart itself where a step and a position lie, so they hold
// at whatever size the page gets. Chart and grid are tested in both directions: typing in a cell
// changes the chart, and a click on the chart moves the grid's row.
struct Step {
  std::uint8_t stabilizer, wing, rudder, delay;
};

// Three steps whose lines never meet: each servo's line can be found by its
// colour alone.
constexpr Step KnownSteps[] = {{30, 128, 220, 25}, {200, 60, 10, 50}, {90, 250, 160, 25}};

void setSteps(DataSetRecord& record) {
  // Steps count from 1. Those after the third are not touched, and the tests count on the script
  // ending at step 3.
  int n = 1;
  for (const Step& step : KnownSteps) {
    record.setStepValue(n, StepColumn::Stabilizer, step.stabilizer);
    record.setStepValue(n, StepColumn::Wing, step.wing);
    record.setStepValue(n, StepColumn::Rudder, step.rudder);
    // Delays are in fiftieths of a second: 25, 50 and 25 give 0.50 s, 1.00 s and 0.50 s, so the
    // steps end at 0.50, 1.50 and 2.00 s.
    record.setStepValue(n, StepColumn::Delay, step.delay);
    ++n;
  }
}

QString accessibleText(QWidget* widget, QAccessible::Text kind) {
  // Goes through the interface Qt offers to assistive tools, so the tests read what a screen
  // reader would.
  return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

// A page on show, filled from a record with the known steps.
class ScriptChartTest : public ::testing::Test, public PageOnModel<> {
 protected:
  void SetUp() override {
    setSteps(record);
    // Must follow setSteps(), since the page is filled from the record as it stands at this
    // moment.
    load();
    page.show();
    // Typed keys and focus checks depend on the page being the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  }

  // Opens the chart's context menu as the right mouse button does and picks
  // `item` from the real popup.
  QStringList pickFromContextMenu(const QString& item) {
    return ::pickFromContextMenu(chart, item);
  }

  // The colour drawn where a servo holds its position in the middle of a step.
  QRgb colourAt(const QImage& picture, int step, int position) const {
    // The point is worked out for the picture's own size, so it belongs to the image being looked
    // at.
    return picture.pixel(chart.pointIn(picture.size(), step, position));
  }

  // These references are bound while the fixture is constructed. That works because the page
  // belongs to a base class, which is complete before the members here; the driver needs the grid
  // and so comes after it.
  StepGrid& grid = *page.findChild<StepGrid*>();
  ScriptChart& chart = *page.findChild<ScriptChart*>();
  StepGridDriver cells{grid};
};

}  // namespace

TEST_F(ScriptChartTest, DrawsEachServoInItsColourAtItsPositionsOverTime) {
  const QImage picture = chart.grab().toImage();
  const QRgb background = chart.palette().color(QPalette::Base).rgb();
  int n = 1;
  for (const Step& step : KnownSteps) {
    SCOPED_TRACE(n);
    EXPECT_EQ(colourAt(picture, n, step.stabilizer), chart.servoColor(Servo::Stabilizer).rgb());
    EXPECT_EQ(colourAt(picture, n, step.wing), chart.servoColor(Servo::Wing).rgb());
    EXPECT_EQ(colourAt(picture, n, step.rudder), chart.servoColor(Servo::Rudder).rgb());
    // Between the lines there is nothing.
    EXPECT_EQ(colourAt(picture, n, (step.stabilizer + step.wing) / 2), background);
    ++n;
  }
  // The time axis ends with the script: step 3 ends at 2.00 s, at the
  // plot's right edge.
  EXPECT_FLOAT_EQ(chart.script().length(), 2.0f);
  const QRect last = chart.stepArea(picture.size(), 3);
  // QRect::right() is the last column inside the area, so this looks one pixel before it, at the
  // height of the stabilizer's 90. The line must be held to the end of the step and not just at
  // its middle, where the loop looked.
  EXPECT_EQ(picture.pixel(last.right() - 1, chart.pointIn(picture.size(), 3, 90).y()),
            chart.servoColor(Servo::Stabilizer).rgb());
}

TEST_F(ScriptChartTest, FollowsACellAsItIsTypedAndGoesBackWhenTheEditIsDropped) {
  QLineEdit* editor = cells.open("Step 2", "Stabilizer");
  ASSERT_NE(editor, nullptr);
  // With the old text selected, the digits replace 200 instead of being added to it.
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, "120");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return chart.script().value(2, StepColumn::Stabilizer) == 120; }));
  const QImage typed = chart.grab().toImage();
  EXPECT_EQ(colourAt(typed, 2, 120), chart.servoColor(Servo::Stabilizer).rgb());
  // The line must have moved: a chart that drew the new position over the old one would pass the
  // check above.
  EXPECT_NE(colourAt(typed, 2, 200), chart.servoColor(Servo::Stabilizer).rgb());

  // Escape ends the edit without keeping it, so the chart has to return to the 200 still held from
  // the load.
  QTest::keyClick(editor, Qt::Key_Escape);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return chart.script().value(2, StepColumn::Stabilizer) == 200; }));
  EXPECT_EQ(colourAt(chart.grab().toImage(), 2, 200), chart.servoColor(Servo::Stabilizer).rgb());
}

// While a cell is typed in, the chart shows what the cell will keep when
// the edit ends; once it has ended, the chart and the grid agree.
TEST_F(ScriptChartTest, ShowsWhatATypedCellWillKeep) {
  struct Case {
    const char* column;
    const char* typed;
    StepColumn kept;
    // The value as the record holds it, so delays are in ticks: 0.038 s is 1.9 ticks and keeps 1,
    // 5.2 s would be 260 and keeps 250, and 4.22 s is 211.
    int value;
  };
  // A text without a number keeps what the cell held: for the last case,
  // the 4.22 s the case before left in the record.
  const Case cases[] = {
      {"Rudder", "300", StepColumn::Rudder, 30}, {"Wing", "", StepColumn::Wing, 60},
      {"Delay", "0.038", StepColumn::Delay, 1},  {"Delay", "5.2", StepColumn::Delay, 250},
      {"Delay", "4.22", StepColumn::Delay, 211}, {"Delay", "x", StepColumn::Delay, 211},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " " + c.typed);
    // Each case starts from the record as the case before stored it, so the order of the cases
    // matters.
    load();
    QLineEdit* editor = cells.open("Step 2", c.column);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    // Needed for the empty text: typing nothing would leave the selected old text in the cell.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, c.typed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return chart.script().value(2, c.kept) == c.value; }));
    QTest::keyClick(editor, Qt::Key_Return);
    // Focus back on the grid shows that the edit has ended; storing before that could miss the
    // typed value.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &grid; }));
    store();
    EXPECT_EQ(chart.script(), StepScript::fromRecord(record));
  }
}

// The column and the chart show the same times to the last digit, and the
// same end: each the running sum of the delays as their texts read, in
// single precision, up to the last step with a delay.
TEST_F(ScriptChartTest, AgreesWithTheWholeColumn) {
  // A fixed seed gives the same twenty scripts in every run, so a failing round can be repeated.
  unsigned seed = 7;
  for (int round = 0; round < 20; ++round) {
    std::array<QString, StepScript::StepCount + 1> ends;
    float sum = 0.0f;
    int lastStep = 1;
    for (int step = 1; step <= StepScript::StepCount; ++step) {
      // Unsigned arithmetic wraps by definition. The draw below takes the upper bits because the
      // low bits of such a generator repeat after short periods.
      seed = seed * 1103515245u + 12345u;
      // Now and then a run of zero delays, and a script ending early.
      const unsigned draw = seed >> 16;
      // The cast keeps the low byte: a draw of 515 gives 3 ticks. A draw that is no multiple of 4
      // cannot have a zero low byte, so zeros come only from the two conditions. Round 0 has no
      // delay after step 8, round 8 none after step 16.
      const auto ticks =
          static_cast<std::uint8_t>(draw % 4 == 0 || step > 8 + round % 9 ? 0 : draw);
      record.setStepValue(step, StepColumn::Delay, ticks);
      // The delay goes through its text first: 3 ticks become " 0.06" and then the float nearest
      // to 0.06. Adding in another order or in double precision could change the last digit shown.
      sum += QString::asprintf("%5.2f", ticks / 50.0).toFloat();
      ends[static_cast<std::size_t>(step)] = QString::asprintf("%5.2f", static_cast<double>(sum));
      // Zero delays before a later non-zero one stay inside the script. With no delay at all, the
      // last step remains 1.
      lastStep = ticks != 0 ? step : lastStep;
    }
    load();
    const StepScript& script = chart.script();
    EXPECT_EQ(script.lastStep(), lastStep) << "round " << round;
    for (int step = 1; step <= StepScript::StepCount; ++step) {
      // Rows after the last step show no time at all, rather than the final sum again.
      const QString expected = step <= lastStep ? ends[static_cast<std::size_t>(step)] : QString();
      EXPECT_EQ(grid.itemText(step, 5), expected) << "round " << round << ", step " << step;
      if (step <= lastStep) {
        EXPECT_EQ(QString::asprintf("%5.2f", static_cast<double>(script.endTime(step))), expected)
            << "round " << round << ", step " << step;
      }
    }
  }
}

TEST_F(ScriptChartTest, ReadsAsAListOfStepsKeptCurrent) {
  EXPECT_EQ(accessibleText(&chart, QAccessible::Name), "Script chart");
  EXPECT_EQ(accessibleText(&chart, QAccessible::Description),
            "Step 1, 0.00 s to 0.50 s: stabilizer 30, wing 128, rudder 220\n"
            "Step 2, 0.50 s to 1.50 s: stabilizer 200, wing 60, rudder 10\n"
            "Step 3, 1.50 s to 2.00 s: stabilizer 90, wing 250, rudder 160");
  cells.type("Step 2", "Stabilizer", "17");
  cells.type("Step 2", "Wing", "123");
  cells.type("Step 2", "Rudder", "40");
  EXPECT_TRUE(accessibleText(&chart, QAccessible::Description)
                  .contains("Step 2, 0.50 s to 1.50 s: stabilizer 17, wing 123, rudder 40"));
  // Typed in seconds, not ticks. Step 1 now lasts 1.00 s instead of 0.50 s, so step 2 keeps its
  // length of 1.00 s and both its ends move by 0.50 s.
  cells.type("Step 1", "Delay", "1");
  EXPECT_TRUE(accessibleText(&chart, QAccessible::Description)
                  .contains("Step 2, 1.00 s to 2.00 s: stabilizer 17, wing 123, rudder 40"));
}

TEST_F(ScriptChartTest, PointingAtAStepTellsItsValues) {
  // No servo is at 100 in step 2, so the tip has to answer for the step's whole area and not just
  // on a line.
  const QPoint point = chart.pointIn(chart.size(), 2, 100);
  QHelpEvent help(QEvent::ToolTip, point, chart.mapToGlobal(point));
  QApplication::sendEvent(&chart, &help);
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
  EXPECT_EQ(QToolTip::text(), "Step 2, 0.50 s to 1.50 s: stabilizer 200, wing 60, rudder 10");
  // Hidden again so that the tip does not stay up for a later test.
  QToolTip::hideText();
}

TEST_F(ScriptChartTest, ClickingAStepSelectsItsRowAndTheSelectedRowIsMarked) {
  // Position 20 is clear of step 3's lines at 90, 250 and 160, so a change of colour here can come
  // only from the mark.
  const QPoint inStep3 = chart.pointIn(chart.size(), 3, 20);
  const QRgb background = chart.palette().color(QPalette::Base).rgb();
  EXPECT_EQ(chart.grab().toImage().pixel(inStep3), background);

  QTest::mouseClick(&chart, Qt::LeftButton, {}, inStep3);
  // The grid counts its rows from 0, the chart its steps from 1.
  EXPECT_EQ(grid.currentRow() + 1, 3);
  EXPECT_EQ(chart.selectedStep(), 3);
  EXPECT_NE(chart.grab().toImage().pixel(inStep3), background);

  // The other direction: moving in the grid must move the mark, which also clears step 3.
  cells.goTo("Step 1", "Wing");
  EXPECT_EQ(chart.selectedStep(), 1);
  EXPECT_EQ(chart.grab().toImage().pixel(inStep3), background);
}

TEST_F(ScriptChartTest, SavesItsPictureAsPngOrSvgFromItsContextMenu) {
  QTemporaryDir folder;
  FileDialogRecorder files;
  MessageRecorder messages;
  const QString png = folder.filePath("script.png");
  files.answers = {png};
  EXPECT_EQ(pickFromContextMenu("Save as PNG...").mid(0, 2),
            (QStringList{"Save as PNG...", "Save as SVG..."}));
  EXPECT_EQ(files.asked, std::vector<FileDialogKind>{FileDialogKind::SavePng});
  const QImage saved(png, "png");
  ASSERT_EQ(saved.size(), ScriptPicture::size(chart) * ScriptPicture::PngScale);
  const QPoint rudder =
      chart.pointIn(chart.size(), 2, 10) + QPoint(0, ScriptPicture::titleHeight(chart));
  EXPECT_EQ(saved.pixel(rudder * ScriptPicture::PngScale), chart.servoColor(Servo::Rudder).rgb());

  const QString svg = folder.filePath("script.svg");
  files.answers = {svg};
  pickFromContextMenu("Save as SVG...");
  EXPECT_EQ(files.asked.back(), FileDialogKind::SaveSvg);
  QFile drawing(svg);
  ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
  const QByteArray text = drawing.readAll();
  EXPECT_TRUE(text.contains("<svg")) << text.left(200).toStdString();
  EXPECT_TRUE(text.contains("Step 2, 0.50 s to 1.50 s: stabilizer 200, wing 60, rudder 10"));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ScriptChartTest, AsksBeforeReplacingAPictureAndSaysWhyOneCannotBeSaved) {
  QTemporaryDir folder;
  FileDialogRecorder files;
  MessageRecorder messages;
  const QString kept = folder.filePath("kept.png");
  QFile file(kept);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("mine");
  // The file must be closed here, as the same object is opened again below to read what the
  // refused save left.
  file.close();

  files.answers = {kept};
  messages.answers = {MessageAnswer::No};
  pickFromContextMenu("Save as PNG...");
  ASSERT_EQ(messages.texts(),
            std::vector<QString>{"kept.png already exists.\nDo you want to replace it?"});
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "mine");
  file.close();

  files.answers = {kept};
  messages.answers = {MessageAnswer::Yes};
  pickFromContextMenu("Save as PNG...");
  // The old bytes are no PNG and would load as an empty image, so a matching size proves that the
  // file was replaced.
  EXPECT_EQ(QImage(kept, "png").size(), ScriptPicture::size(chart) * ScriptPicture::PngScale);

  const QString nowhere = folder.filePath("missing/script.svg");
  files.answers = {nowhere};
  // Drops the two questions asked so far, so that the count below is of this save alone.
  messages.shown.clear();
  pickFromContextMenu("Save as SVG...");
  // Exactly one message: the failure is reported with no question about replacing, as there is no
  // file of that name.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Cannot save the picture " + nowhere);
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
  EXPECT_EQ(messages.shown[0].detail, "No such file or directory");
  EXPECT_FALSE(QFile::exists(nowhere));
}
