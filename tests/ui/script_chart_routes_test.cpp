// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "file_dialog_recorder.h"
#include "step_grid_driver.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"
#include "window_with_timer.h"

using namespace vantrel;

namespace {

// A different script in every data set.
TimerImage scriptedImage() {
  TimerImage image;
  // Data set n gets 4 + n steps, so the scripts differ in length as well as in values. For n = 2
  // that is six steps, with stabilizer 21 to 26, wing 102 to 112 and delay 41 to 46. The casts to
  // a byte lose nothing while n is at most 10; at n = 11 the last wing value would be 265.
  for (int n = 1; n <= TimerImage::DataSetCount; ++n) {
    DataSetRecord record = image.dataSet(n);
    for (int step = 1; step <= 4 + n; ++step) {
      record.setStepValue(step, StepColumn::Stabilizer, static_cast<std::uint8_t>(10 * n + step));
      record.setStepValue(step, StepColumn::Wing, static_cast<std::uint8_t>(100 + n * step));
      record.setStepValue(step, StepColumn::Rudder, static_cast<std::uint8_t>(250 - step));
      record.setStepValue(step, StepColumn::Delay, static_cast<std::uint8_t>(20 * n + step));
    }
  }
  return image;
}

class ScriptChartRoutesTest : public WindowWithTimer {
 protected:
  ScriptChart& chartOf(int n) { return *window_->page(n)->findChild<ScriptChart*>(); }
  void expectChartsShow(const TimerImage& image) {
    for (int n = 1; n <= TimerImage::DataSetCount; ++n) {
      // The expected script is read from a copy, so the test's own image stays as it was for the
      // pages still to come.
      TimerImage copy = image;
      EXPECT_EQ(chartOf(n).script(), StepScript::fromRecord(copy.dataSet(n))) << "page " << n;
    }
  }
};

}  // namespace

TEST_F(ScriptChartRoutesTest, FollowsOpen) {
  const TimerImage image = scriptedImage();
  QTemporaryDir folder;
  const QString path = folder.filePath("scripted.vtl");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(reinterpret_cast<const char*>(image.bytes().data()), TimerImage::Size);
  // Closed before the command runs, so that no bytes are still buffered when the window reads the
  // file.
  file.close();
  FileDialogRecorder files;
  // The answer must be in place before the command asks for a file name.
  files.answers = {path};
  ASSERT_TRUE(chooseCommand(window_.get(), "Open..."));
  expectChartsShow(image);
}

TEST_F(ScriptChartRoutesTest, FollowsReadOut) {
  TimerImage image = scriptedImage();
  image.applyLimitDefaults();
  // The timer must hold the image before the command reads it.
  timer_.setEeprom(image);
  ASSERT_TRUE(chooseCommand(window_.get(), "Read out!"));
  // The bare image's voltages are out of the controls' ranges: a notice
  // names them after the completion.
  ASSERT_FALSE(messages_.texts().empty());
  EXPECT_EQ(messages_.texts().front(), "Readout compleeted");
  expectChartsShow(image);
}

TEST_F(ScriptChartRoutesTest, FollowsPasteAndUndoInACell) {
  StepGridDriver cells(*window_->page(1)->findChild<StepGrid*>());
  ScriptChart& chart = chartOf(1);
  QLineEdit* editor = cells.open("Step 1", "Rudder");
  ASSERT_NE(editor, nullptr);
  QApplication::clipboard()->setText("42");
  // Selects the old text so that the paste replaces it; otherwise 42 would be inserted into what
  // the cell already shows.
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  // The edit is still open here: no Return has been pressed, so the chart must follow the editor's
  // text and not only finished edits.
  EXPECT_TRUE(QTest::qWaitFor([&] { return chart.script().value(1, StepColumn::Rudder) == 42; }));
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return chart.script().value(1, StepColumn::Rudder) == 0; }));
}
