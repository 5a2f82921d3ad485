// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "undo_redo_fixture.h"

using namespace vantrel;
using namespace std::chrono_literals;

// Typed or set through the accessibility interface, an edit left is one
// step: the Do menu names it, and undo, redo and the keys for them work
// wherever the focus stands.
TEST_F(UndoRedoTest, AnUpDownEditIsUndoneAndRedoneByMenuAndKeys) {
  const TimerImage start = imageOf(*commands_);
  for (const TextRoute route : {TextRoute::Keys, TextRoute::Accessibility}) {
    SCOPED_TRACE(routeName(route));
    loadImage(*commands_, start);
    SpinEdit* timeout = spin("Tow error timeout, S");
    typeAndLeave(timeout, route, "90");
    ASSERT_EQ(byteAt(TowErrorTimeout), 90);
    EXPECT_TRUE(window_->isWindowModified());

    pickFromDoMenu("Undo Tow error timeout, S");
    EXPECT_EQ(byteAt(TowErrorTimeout), 0);
    EXPECT_EQ(timeout->text(), "0");
    EXPECT_FALSE(window_->isWindowModified());

    focusOn(pageEdit("Tow position, Wing")->edit());
    pressKeys(QKeySequence("Ctrl+Shift+Z"));
    EXPECT_EQ(timeout->text(), "90");
    pressKeys(QKeySequence("Ctrl+Z"));
    EXPECT_EQ(byteAt(TowErrorTimeout), 0);
    pressKeys(QKeySequence("Ctrl+Y"));
    EXPECT_EQ(byteAt(TowErrorTimeout), 90);
    EXPECT_EQ(timeout->text(), "90");
  }
}

TEST_F(UndoRedoTest, InAnEditWithTypingCtrlZFirstTakesBackTheTyping) {
  SpinEdit* timeout = spin("Tow error timeout, S");
  typeAndLeave(timeout, TextRoute::Keys, "90");
  typeInto(timeout, "55");
  pressKeys(QKeySequence("Ctrl+Z"));
  EXPECT_EQ(timeout->text(), "90");
  EXPECT_EQ(byteAt(TowErrorTimeout), 90);
  pressKeys(QKeySequence("Ctrl+Z"));
  EXPECT_EQ(timeout->text(), "0");
  EXPECT_EQ(byteAt(TowErrorTimeout), 0);
}

// Quick presses of one field's arrows are one step, and coming back to
// where they started leaves none.
TEST_F(UndoRedoTest, ArrowPressesMergeAndABackAndForthLeavesNoStep) {
  QToolButton* up = spin("Tow error timeout, S")->upButton();
  for (int press = 0; press < 3; ++press) {
    QTest::mouseClick(up, Qt::LeftButton);
  }
  EXPECT_EQ(byteAt(TowErrorTimeout), 3);
  EXPECT_EQ(commands_->model().history().count(), 1);
  QToolButton* down = spin("Tow error timeout, S")->downButton();
  for (int press = 0; press < 3; ++press) {
    QTest::mouseClick(down, Qt::LeftButton);
  }
  EXPECT_EQ(byteAt(TowErrorTimeout), 0);
  EXPECT_EQ(commands_->model().history().count(), 0);
  EXPECT_EQ(undoItem(), "Undo (greyed)");
  EXPECT_FALSE(window_->isWindowModified());
}

// Quick presses on two fields are two steps: undo names and takes back only
// the second.
TEST_F(UndoRedoTest, QuickArrowPressesOnTwoFieldsAreTwoSteps) {
  SpinEdit* timeout = spin("Tow error timeout, S");
  SpinEdit* wing = pageEdit("Tow position, Wing");
  const QString wingBefore = wing->text();
  QTest::mouseClick(timeout->upButton(), Qt::LeftButton);
  QTest::mouseClick(wing->upButton(), Qt::LeftButton);
  ASSERT_NE(wing->text(), wingBefore);
  EXPECT_EQ(commands_->model().history().count(), 2);
  EXPECT_EQ(undoItem(), "Undo Data Set 1, Tow position, Wing");

  pickFromDoMenu("Undo Data Set 1, Tow position, Wing");
  EXPECT_EQ(wing->text(), wingBefore);
  EXPECT_EQ(timeout->text(), "1");
  EXPECT_EQ(byteAt(TowErrorTimeout), 1);
}

TEST_F(UndoRedoTest, AStepCellIsAStepAndANewEditDropsTheRedo) {
  StepGrid* grid = window_->page(1)->findChild<StepGrid*>();
  const std::size_t cell =
      TimerImage::dataSetOffset(1) + DataSetRecord::stepOffset(2, StepColumn::Wing);
  StepGridDriver(*grid).type("Step 2", "Wing", "77");
  ASSERT_EQ(byteAt(cell), 77);

  pickFromDoMenu("Undo Data Set 1, Step 2, Wing");
  EXPECT_EQ(byteAt(cell), 0);
  EXPECT_EQ(grid->itemText(2, 2), "0");
  EXPECT_EQ(doMenuItems().back(), "Redo Data Set 1, Step 2, Wing");

  typeAndLeave(spin("Tow error timeout, S"), TextRoute::Keys, "5");
  EXPECT_EQ(doMenuItems().back(), "Redo (greyed)");
  EXPECT_FALSE(commands_->model().history().canRedo());
}

// Unticking Power save drops the timeout with it; one undo brings both.
TEST_F(UndoRedoTest, PowerSaveAndTheTimeoutItChangesAreOneStep) {
  TimerImage image = imageOf(*commands_);
  image.setWord(ImageOffset::powerOffTimeout, 120);
  loadImage(*commands_, image);
  auto* powerSave = control<QCheckBox>("Power save");
  QTest::mouseClick(powerSave, Qt::LeftButton);
  ASSERT_EQ(imageOf(*commands_).word(ImageOffset::powerOffTimeout), 0);
  EXPECT_EQ(spin("Power off timeout, S")->text(), "0");

  pressKeys(QKeySequence("Ctrl+Z"));
  EXPECT_EQ(imageOf(*commands_).word(ImageOffset::powerOffTimeout), 120);
  EXPECT_TRUE(powerSave->isChecked());
  EXPECT_TRUE(spin("Power off timeout, S")->isEnabled());
  EXPECT_EQ(spin("Power off timeout, S")->text(), "120");
  EXPECT_FALSE(window_->isWindowModified());
}

// The values a Read out! replaced come back with one undo.
TEST_F(UndoRedoTest, ReadOutIsOneStep) {
  const TimerImage before = imageOf(*commands_);
  TimerImage eeprom = before;
  eeprom.setByte(TowErrorTimeout, 33);
  eeprom.dataSet(3).setServoValue(DataSetOffset::towPosition, Servo::Rudder, 140);
  timer_.setEeprom(eeprom);
  pickFromDoMenu("Read out!");
  ASSERT_EQ(messages_.texts(), std::vector<QString>{"Readout compleeted"});
  ASSERT_EQ(imageOf(*commands_), eeprom);

  EXPECT_EQ(undoItem(), "Undo Read out!");
  pickFromDoMenu("Undo Read out!");
  EXPECT_EQ(imageOf(*commands_), before);
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "0");
  EXPECT_EQ(findByName<SpinEdit>(window_->page(3), "Tow position, Rudder")->text(), "0");
}

TEST_F(UndoRedoTest, CopyDataSetIsOneStep) {
  TimerImage image = imageOf(*commands_);
  image.dataSet(1).setServoValue(DataSetOffset::circlePosition, Servo::Wing, 99);
  loadImage(*commands_, image);
  messages_.answers = {MessageAnswer::Yes};
  ASSERT_TRUE(commands_->run([this] { return commands_->dataSetCopy().copy(1, 3); }));
  ASSERT_EQ(imageOf(*commands_).dataSet(3).servoValue(DataSetOffset::circlePosition, Servo::Wing),
            99);
  commands_->session().showDataSet(1);

  pickFromDoMenu("Undo Copy Data Set 1 onto Data Set 3");
  EXPECT_EQ(imageOf(*commands_), image);
  // The data set whose step was undone comes into view.
  EXPECT_EQ(commands_->session().shownDataSet(), 3);
  EXPECT_EQ(findByName<SpinEdit>(window_->page(3), "Circle position, Wing")->text(), "0");
}

// The limit window's edits stay in its copy until OK, which is one step.
TEST_F(UndoRedoTest, LimitsOkIsOneStepAndCancelIsNone) {
  const TimerImage before = imageOf(*commands_);
  const auto run = [this, &before](const char* button) {
    bool acted = false;
    EventLoopWatcher user([&] {
      auto* limits = qobject_cast<LimitWindow*>(QApplication::activeModalWidget());
      if (limits == nullptr || !limits->isVisible()) {
        return false;
      }
      QTest::keyClick(findByName<QSlider>(limits, "Wing lower limit"), Qt::Key_Right);
      QTest::keyClick(findByName<QSlider>(limits, "Rudder upper limit"), Qt::Key_Left);
      EXPECT_EQ(imageOf(*commands_), before);
      findButton(limits, button)->click();
      acted = true;
      return true;
    });
    QTest::mouseClick(findButton(window_.get(), "Limits"), Qt::LeftButton);
    EXPECT_TRUE(acted);
  };
  run("Cancel");
  EXPECT_EQ(imageOf(*commands_), before);
  EXPECT_EQ(commands_->model().history().count(), 0);
  run("OK");
  EXPECT_NE(imageOf(*commands_), before);
  EXPECT_EQ(undoItem(), "Undo Limits");
  pickFromDoMenu("Undo Limits");
  EXPECT_EQ(imageOf(*commands_), before);
}

// Back at the state that was opened, nothing is left to save: the title
// loses its mark and Cancel ends the program without a question.
TEST_F(UndoRedoTest, UndoingBackToTheOpenedFileLeavesNothingToSave) {
  QTemporaryDir dir;
  const QString file = writeShownImage(dir);
  commands_->files().openFile(file);
  ASSERT_EQ(commands_->model().heldFile(), file);
  typeAndLeave(spin("Tow error timeout, S"), TextRoute::Keys, "90");
  typeAndLeave(pageEdit("Tow position, Wing"), TextRoute::Keys, "7");
  EXPECT_TRUE(window_->windowTitle().contains("[*]"));
  EXPECT_TRUE(window_->isWindowModified());
  pressKeys(QKeySequence("Ctrl+Z"));
  EXPECT_TRUE(window_->isWindowModified());
  pressKeys(QKeySequence("Ctrl+Z"));
  EXPECT_FALSE(window_->isWindowModified());

  MessageBoxAnswerer boxes;
  QTest::mouseClick(findButton(window_.get(), "Cancel"), Qt::LeftButton);
  EXPECT_TRUE(boxes.seen.empty());
  EXPECT_EQ(window_->result(), QDialog::Rejected);
  EXPECT_FALSE(window_->isVisible());
}

// Undoing past the point of the last save leaves a change to save again.
TEST_F(UndoRedoTest, SaveSetsThePointWhereNothingIsLeftToSave) {
  typeAndLeave(spin("Tow error timeout, S"), TextRoute::Keys, "90");
  commands_->model().noteSaved("saved.vtl");
  EXPECT_FALSE(window_->isWindowModified());
  pressKeys(QKeySequence("Ctrl+Z"));
  EXPECT_TRUE(window_->isWindowModified());
  pressKeys(QKeySequence("Ctrl+Shift+Z"));
  EXPECT_FALSE(window_->isWindowModified());
}

// With Manual Config on, the servos follow the configuration: an undo sends
// the position it brings back, and Escape in a cell being typed in sends
// the value the cell keeps.
TEST_F(UndoRedoTest, WithManualConfigTheServosFollowUndoAndEscape) {
  switchManualConfigOn();
  typeAndLeave(pageEdit("Tow position, Wing"), TextRoute::Keys, "77");
  ASSERT_TRUE(lastSentIs({0, 77, 0}));
  pressKeys(QKeySequence("Ctrl+Z"));
  EXPECT_TRUE(lastSentIs({0, 0, 0}));
  pressKeys(QKeySequence("Ctrl+Y"));
  EXPECT_TRUE(lastSentIs({0, 77, 0}));

  StepGridDriver cells(*window_->page(1)->findChild<StepGrid*>());
  QLineEdit* editor = cells.open("Step 3", "Rudder");
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "120");
  ASSERT_TRUE(lastSentIs({0, 0, 120}));
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_TRUE(lastSentIs({0, 0, 0}));
  EXPECT_EQ(byteAt(TimerImage::dataSetOffset(1) + DataSetRecord::stepOffset(3, StepColumn::Rudder)),
            0);
}
