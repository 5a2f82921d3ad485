// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "config/timer_image.h"
#include "message_box_answerer.h"
#include "popup_menu_picker.h"
#include "step_grid_driver.h"
#include "text_routes.h"
#include "ui/commands/data_set_copy.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/limit_window.h"
#include "widget_finder.h"
#include "window_with_timer.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t TowErrorTimeout = ImageOffset::towErrorTimeout;

using Positions = std::array<std::uint8_t, 3>;

class UndoRedoTest : public WindowWithTimer {
 protected:
  std::uint8_t byteAt(std::size_t offset) { return imageOf(*commands_).byte(offset); }
  // Picks `item` from the real Do menu; gives the menu's items.
  std::vector<QString> pickFromDoMenu(const QString& item) {
    return pickFromPopupMenu(window_.get(), "Do", item);
  }
  // The window is active again (a menu or a window that closed hands the
  // activation back from the event loop) and `widget` has the focus.
  void focusOn(QWidget* widget) {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([widget] { return widget->hasFocus(); }));
  }
  void pressKeys(const QKeySequence& keys) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keySequence(QApplication::focusWidget(), keys);
  }
  void typeAndLeave(SpinEdit* edit, TextRoute route, const QString& text) {
    focusOn(edit->edit());
    replaceText(edit->edit(), route, text);
    QTest::keyClick(edit->edit(), Qt::Key_Tab);
  }
  SpinEdit* pageEdit(const QString& name) { return findByName<SpinEdit>(window_->page(1), name); }
  bool lastSentIs(const Positions& positions) const {
    return QTest::qWaitFor(
        [&] { return timer_.waitUntilIdle(0ms) && !sent().empty() && sent().back() == positions; },
        5000);
  }
  // The Do menu's items, the menu closed again with Escape.
  std::vector<QString> doMenuItems() {
    std::vector<QString> items;
    EventLoopWatcher reader([&items] {
      QMenu* menu = settledPopupMenu();
      if (menu == nullptr) {
        return false;
      }
      for (const QAction* action : menu->actions()) {
        items.push_back(action->isEnabled() ? action->text() : action->text() + " (greyed)");
      }
      QTest::keyClick(menu, Qt::Key_Escape);
      return true;
    });
    QTest::mouseClick(findButton(window_.get(), "Do"), Qt::LeftButton);
    return items;
  }
  // A file in `dir` that holds what the window shows.
  QString writeShownImage(const QTemporaryDir& dir) {
    const QString file = dir.filePath("wing.vtl");
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(imageOf(*commands_).bytes().data()), TimerImage::Size);
    return file;
  }
  QString undoItem() {
    const std::vector<QString> items = doMenuItems();
    return items.size() >= 2 ? items[items.size() - 2] : QString();
  }
};

}  // namespace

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

namespace {

// A field left with typing still open, as the Do menu or a key finds it.
struct OpenTyping {
  const char* name;
  const char* step;  // the step the typing becomes
  std::size_t offset;
  bool inStepCell;
};

void PrintTo(const OpenTyping& typing, std::ostream* out) {
  *out << typing.name;
}

const std::size_t StepTwoWing =
    TimerImage::dataSetOffset(1) + DataSetRecord::stepOffset(2, StepColumn::Wing);
const std::size_t TowWing = TimerImage::dataSetOffset(1) +
                            DataSetRecord::servoOffset(DataSetOffset::towPosition, Servo::Wing);

const OpenTyping OpenTypings[] = {
    {"UpDown", "Data Set 1, Tow position, Wing", TowWing, false},
    {"StepCell", "Data Set 1, Step 2, Wing", StepTwoWing, true},
};

class OpenTypingTest : public UndoRedoTest, public ::testing::WithParamInterface<OpenTyping> {
 protected:
  // Replaces the field's text along `route` and leaves the typing open,
  // the focus in the field; gives the field's text.
  std::function<QString()> typeWithoutLeaving(TextRoute route, const QString& text) {
    if (GetParam().inStepCell) {
      StepGridDriver cells(*window_->page(1)->findChild<StepGrid*>());
      QLineEdit* editor = cells.open("Step 2", "Wing");
      EXPECT_NE(editor, nullptr);
      replaceText(editor, route, text);
      StepGrid* grid = window_->page(1)->findChild<StepGrid*>();
      return [grid] { return grid->itemText(2, 2); };
    }
    QLineEdit* edit = pageEdit("Tow position, Wing")->edit();
    focusOn(edit);
    replaceText(edit, route, text);
    return [edit] { return edit->text(); };
  }
};

}  // namespace

// The Do menu's Undo names what it takes back: typing still open when the
// menu opens is that step, and the step made before it stays.
TEST_P(OpenTypingTest, TheDoMenuNamesTypingStillOpenAsTheStepItTakesBack) {
  typeAndLeave(spin("Tow error timeout, S"), TextRoute::Keys, "90");
  const std::function<QString()> shown = typeWithoutLeaving(TextRoute::Keys, "77");
  const QString undo = QString("Undo ") + GetParam().step;
  ASSERT_EQ(undoItem(), undo);
  pickFromDoMenu(undo);
  EXPECT_EQ(byteAt(GetParam().offset), 0);
  EXPECT_EQ(shown(), "0");
  EXPECT_EQ(byteAt(TowErrorTimeout), 90);
  EXPECT_EQ(doMenuItems().back(), QString("Redo ") + GetParam().step);
}

// Ctrl+Z in a field with typing open takes back the typing, whichever way
// it came, and only the typing.
TEST_P(OpenTypingTest, CtrlZTakesBackOpenTypingFromEveryRoute) {
  const TimerImage start = imageOf(*commands_);
  for (const TextRoute route :
       {TextRoute::Keys, TextRoute::Paste, TextRoute::Drop, TextRoute::Accessibility}) {
    SCOPED_TRACE(routeName(route));
    loadImage(*commands_, start);
    typeAndLeave(spin("Tow error timeout, S"), TextRoute::Keys, "90");
    const std::function<QString()> shown = typeWithoutLeaving(route, "77");
    pressKeys(QKeySequence("Ctrl+Z"));
    EXPECT_EQ(shown(), "0");
    commands_->session().finishEdits();
    EXPECT_EQ(byteAt(GetParam().offset), 0);
    EXPECT_EQ(byteAt(TowErrorTimeout), 90);
    EXPECT_EQ(commands_->model().history().undoText(), "Tow error timeout, S");
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, OpenTypingTest, ::testing::ValuesIn(OpenTypings),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

class OtherStepTest;

// A step that comes of something other than a field left.
struct OtherStep {
  const char* name;
  const char* step;
  std::function<void(OtherStepTest&)> make;
};

void PrintTo(const OtherStep& step, std::ostream* out) {
  *out << step.name;
}

class OtherStepTest : public UndoRedoTest, public ::testing::WithParamInterface<OtherStep> {
 public:
  // Acts in the limit window, opened from the main window's Limits button
  // as a user does, then closes it with Cancel.
  void inLimitWindow(std::function<void(QWidget*)> act) {
    bool acted = false;
    EventLoopWatcher user([&] {
      auto* limits = qobject_cast<LimitWindow*>(QApplication::activeModalWidget());
      if (limits == nullptr || !limits->isVisible()) {
        return false;
      }
      act(limits);
      findButton(limits, "Cancel")->click();
      acted = true;
      return true;
    });
    QTest::mouseClick(findButton(window_.get(), "Limits"), Qt::LeftButton);
    EXPECT_TRUE(acted);
  }
  MainWindow& mainWindow() { return *window_; }
  CommandSet& commands() { return *commands_; }
  void setEeprom(const TimerImage& eeprom) { timer_.setEeprom(eeprom); }
};

const OtherStep OtherSteps[] = {
    {"FlagToggledByAnAssistiveTool", "RDT",
     [](OtherStepTest& test) {
       QAccessibleInterface* box =
           QAccessible::queryAccessibleInterface(findByName<QCheckBox>(&test.mainWindow(), "RDT"));
       box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
     }},
    {"GoToList", "Go to",
     [](OtherStepTest& test) {
       auto* goTo = findByName<QComboBox>(&test.mainWindow(), "go to:");
       goTo->setFocus(Qt::TabFocusReason);
       QTest::keyClick(goTo, Qt::Key_Down);
     }},
    {"LimitWindowProgram", "Program limits",
     [](OtherStepTest& test) {
       test.inLimitWindow([](QWidget* limits) {
         QTest::keyClick(findByName<QSlider>(limits, "Wing lower limit"), Qt::Key_Right);
         findButton(limits, "Program")->click();
       });
     }},
    {"LimitWindowRead", "Read limits",
     [](OtherStepTest& test) {
       TimerImage eeprom = imageOf(test.commands());
       eeprom.setWord(TimerImage::lowerPulseLimitOffset(Servo::Rudder), 3000);
       test.setEeprom(eeprom);
       test.inLimitWindow([](QWidget* limits) { findButton(limits, "Read")->click(); });
     }},
};

}  // namespace

TEST_P(OtherStepTest, IsOneStepThatUndoTakesBackAndRedoMakesAgain) {
  const TimerImage before = imageOf(*commands_);
  GetParam().make(*this);
  const TimerImage after = imageOf(*commands_);
  ASSERT_NE(after, before);
  ASSERT_EQ(undoItem(), QString("Undo ") + GetParam().step);
  pickFromDoMenu(QString("Undo ") + GetParam().step);
  EXPECT_EQ(imageOf(*commands_), before);
  EXPECT_EQ(commands_->model().history().count(), 1);
  focusOn(pageEdit("Tow position, Wing")->edit());
  pressKeys(QKeySequence("Ctrl+Y"));
  EXPECT_EQ(imageOf(*commands_), after);
}

INSTANTIATE_TEST_SUITE_P(Steps, OtherStepTest, ::testing::ValuesIn(OtherSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// What a load had to bring into range is a step after the load's own, so
// that undo gives back exactly what the timer held, then what was before.
TEST_F(UndoRedoTest, ValuesALoadBroughtIntoRangeAreAStepOfTheirOwn) {
  const TimerImage before = imageOf(*commands_);
  TimerImage eeprom = before;
  eeprom.setWord(ImageOffset::alarmVoltage, 0);
  eeprom.setByte(TowErrorTimeout, 33);
  timer_.setEeprom(eeprom);
  pickFromDoMenu("Read out!");
  ASSERT_EQ(messages_.texts().size(), 2u);
  EXPECT_TRUE(messages_.texts()[1].startsWith("Brought into range: Alarm Voltage, mV"));
  EXPECT_EQ(undoItem(), "Undo Bring into range");
  EXPECT_NE(imageOf(*commands_).word(ImageOffset::alarmVoltage), 0);

  pickFromDoMenu("Undo Bring into range");
  EXPECT_EQ(imageOf(*commands_), eeprom);
  pickFromDoMenu("Undo Read out!");
  EXPECT_EQ(imageOf(*commands_), before);
}

// With that step undone the window still shows the values brought into
// range; those, named again, are what reaches the timer, from either way
// of programming.
TEST_F(UndoRedoTest, ProgrammingAfterTheBringingWasUndoneWritesWhatTheWindowShows) {
  const TimerImage start = imageOf(*commands_);
  TimerImage eeprom = start;
  eeprom.setWord(ImageOffset::alarmVoltage, 0);
  for (const char* item : {"Program!", "Review and program..."}) {
    SCOPED_TRACE(item);
    loadImage(*commands_, start);
    timer_.setEeprom(eeprom);
    pickFromDoMenu("Read out!");
    pickFromDoMenu("Undo Bring into range");
    ASSERT_EQ(imageOf(*commands_).word(ImageOffset::alarmVoltage), 0);
    messages_.shown.clear();
    EventLoopWatcher reviewer([] {
      QWidget* review = QApplication::activeModalWidget();
      if (review == nullptr || review->windowTitle() != "Review changes") {
        return false;
      }
      findButton(review, "Program")->click();
      return true;
    });
    pickFromDoMenu(item);
    ASSERT_FALSE(messages_.texts().empty());
    EXPECT_TRUE(messages_.texts()[0].startsWith("Brought into range: Alarm Voltage, mV"));
    EXPECT_EQ(undoItem(), "Undo Bring into range");
    EXPECT_NE(timer_.eeprom().word(ImageOffset::alarmVoltage), 0);
    EXPECT_EQ(timer_.eeprom(), imageOf(*commands_));
  }
}

TEST_F(UndoRedoTest, OpeningAFileStartsTheHistoryAgain) {
  QTemporaryDir dir;
  const QString file = writeShownImage(dir);
  typeAndLeave(spin("Tow error timeout, S"), TextRoute::Keys, "90");
  messages_.answers = {MessageAnswer::No};
  commands_->files().openFile(file);
  EXPECT_EQ(byteAt(TowErrorTimeout), 0);
  EXPECT_EQ(undoItem(), "Undo (greyed)");
  EXPECT_EQ(doMenuItems().back(), "Redo (greyed)");
}
