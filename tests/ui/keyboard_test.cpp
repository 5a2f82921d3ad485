// SPDX-License-Identifier: GPL-3.0-or-later
// The main window worked from the keyboard: Enter finishes an edit and never
// ends the program, Tab follows the screen and leaves the step grid from a
// cell (in a cell's editor it goes on to the next cell), the
// mnemonics and shortcuts reach their commands, and Alt+letter types nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <utility>

#include "file_dialog_recorder.h"
#include "main_window_fixture.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"

using namespace vantrel;

namespace {

// Drives the main window through key events sent to whichever widget has the focus, then checks
// the focus, the texts, the stored settings and the recorded boxes. Controls are identified by the
// names in this list, which is also the expected Tab order, starting at the file name and wrapping
// round at the end. Every test starts with Power save ticked, an unsaved change that some commands
// ask about and that Undo names. Message boxes and file choosers are recorded, so a test sets its
// answers before it presses the key.
const QStringList ScreenOrder = {
    "File name",
    "File",
    "Port",
    "Manual Config",
    "Do",
    "OK",
    "Cancel",
    "Help",
    "Delayed position, Stabilizer",
    "Delayed position, Wing",
    "Delayed position, Rudder",
    "Dethermalize delay0, S",
    "Circle position, Stabilizer",
    "Circle position, Wing",
    "Circle position, Rudder",
    "Dethermalize delay1, S",
    "Tow delay, mS, Stabilizer",
    "Tow delay, mS, Wing",
    "Tow delay, mS, Rudder",
    "Dethermalize delay2, S",
    "Tow position, Stabilizer",
    "Tow position, Wing",
    "Tow position, Rudder",
    "Dethermalize delay3, S",
    "Accelerate position, Stabilizer",
    "Accelerate position, Wing",
    "Accelerate position, Rudder",
    "Hook Release:",
    "Script chart",
    "Detherm. position, Stabilizer",
    "Detherm. position, Wing",
    "Detherm. position, Rudder",
    "RDT",
    "LED",
    "Sound",
    "Power save",
    "Accelerate error timeout, S",
    "Power off timeout, S",
    "Tow error timeout, S",
    "go to:",
    "Limits",
    "Min. fly voltage, mV",
    "Alarm Voltage, mV",
};

}  // namespace

class KeyboardTest : public MainWindowFixture {
 protected:
  // The tick counts as a change by the user: it is why Open and Read out! ask a question in the
  // tests below, and why the undo action reads "Undo Power save".
  void SetUp() override {
    start();
    // Power save on, so that its timeout edit takes the focus too.
    QTest::mouseClick(control<QCheckBox>("Power save"), Qt::LeftButton);
  }

  StepGrid* grid() { return window_->page(1)->findChild<StepGrid*>(); }
  // A cell's editor has the focus.
  bool editingCell() {
    // The cast gives null both for no focus and for a widget of another kind. A line edit outside
    // the grid, such as that of a spin edit, does not count either.
    auto* focus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return focus != nullptr && grid()->isAncestorOf(focus);
  }
  void pressEnter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
  // The result alone would not do: a QDialog that was cancelled has the result 0 as well, so the
  // window must also still be visible.
  bool stillRunning() const { return window_->isVisible() && window_->result() == 0; }
  // The focus, after `count` presses of `key` from where it is.
  QStringList walk(Qt::Key key, qsizetype count) {
    // The starting control is not recorded, only where each press leads. As many presses as there
    // are controls therefore end on the starting one.
    QStringList visited;
    for (qsizetype i = 0; i < count; ++i) {
      QTest::keyClick(QApplication::focusWidget(), key);
      visited << focusName();
    }
    return visited;
  }

  // Part of the fixture, so it exists before SetUp() starts the window.
  FileDialogRecorder dialogs_;
};

// One edit, the keys typed into it, and the text it must show after Enter.
struct EnterCase {
  const char* edit;
  const char* typed;
  const char* shown;
};

class EnterInAnEdit : public KeyboardTest, public ::testing::WithParamInterface<EnterCase> {};

// Only OK stores the settings and closes: Enter stores no file name either.
TEST_P(EnterInAnEdit, FinishesTheEditAndTheProgramStays) {
  // A file name that is set but not yet stored: the stored one must still be empty at the end,
  // which shows that Enter did not act as OK.
  control<QLineEdit>("File name")->setText("/models/f1a.vtl");
  SpinEdit* edit = spin(GetParam().edit);
  typeInto(edit, GetParam().typed);
  pressEnter();
  EXPECT_EQ(edit->text(), GetParam().shown);
  // Enter ends the edit but leaves the focus in it.
  EXPECT_EQ(focusName(), GetParam().edit);
  EXPECT_TRUE(stillRunning());
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(stored_.fileName(), "");
}

// The first three values stay as typed. The others are adjusted when the edit ends: 1234 becomes
// 1,220, 4035 becomes 4,031 and 1500 becomes 1200.
INSTANTIATE_TEST_SUITE_P(Edits, EnterInAnEdit,
                         ::testing::Values(EnterCase{"Accelerate error timeout, S", "12", "12"},
                                           EnterCase{"Tow error timeout, S", "9", "9"},
                                           EnterCase{"Delayed position, Stabilizer", "77", "77"},
                                           EnterCase{"Tow delay, mS, Wing", "1234", "1,220"},
                                           EnterCase{"Min. fly voltage, mV", "4035", "4,031"},
                                           EnterCase{"Dethermalize delay2, S", "1500", "1200"}));

TEST_F(KeyboardTest, EnterAfterTypingAPortKeepsItAndTheProgramStays) {
  auto* port = control<QWidget>("Port");
  port->setFocus();
  // The keys go to the line edit inside the port control, and its text is selected so that typing
  // replaces it.
  auto* edit = port->findChild<QLineEdit*>();
  edit->selectAll();
  QTest::keyClicks(edit, "ttyUSB3");
  pressEnter();
  // Unlike the file name, a typed port is stored on Enter, without OK.
  EXPECT_EQ(stored_.port(), "ttyUSB3");
  EXPECT_TRUE(stillRunning());
}

TEST_F(KeyboardTest, EnterInACellEditorFinishesTheCellAndTheProgramStays) {
  grid()->setFocus();
  // setCurrentCell() counts from 0 and itemText() from 1, so cell (2, 0) is read back below as (3,
  // 1).
  grid()->setCurrentCell(2, 0);
  QTest::keyClick(grid(), Qt::Key_4);
  // The first digit, sent to the grid, opened the editor and now stands in it. The second has to
  // go to the editor, which has the focus, to give "42".
  QTest::keyClicks(QApplication::focusWidget(), "2");
  ASSERT_EQ(editingCell(), true);
  pressEnter();
  // The editor may close only in a later pass of the event loop, so the test waits for up to two
  // seconds.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !editingCell(); }, 2000));
  EXPECT_EQ(grid()->itemText(3, 1), "42");
  EXPECT_TRUE(stillRunning());
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(KeyboardTest, EnterOnASelectedCellEditsItAndEscapeCancelsOnlyThatEdit) {
  const QString before = grid()->itemText(1, 2);
  grid()->setFocus();
  grid()->setCurrentCell(0, 1);
  pressEnter();
  ASSERT_EQ(editingCell(), true);
  QTest::keyClicks(QApplication::focusWidget(), "9");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_NE(editingCell(), true);
  EXPECT_EQ(grid()->itemText(1, 2), before);
  // This is the name of the grid itself: Escape gives the focus back to it and does not go on to
  // close the window.
  EXPECT_EQ(focusName(), "Hook Release:");
  EXPECT_TRUE(stillRunning());
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(KeyboardTest, EnterOnACheckBoxEndsNothing) {
  control<QCheckBox>("RDT")->setFocus();
  pressEnter();
  EXPECT_TRUE(stillRunning());
}

TEST_F(KeyboardTest, TabVisitsEveryControlOnceInScreenOrder) {
  control<QWidget>("File name")->setFocus();
  const QStringList forward = walk(Qt::Key_Tab, ScreenOrder.size());
  // The first Tab from "File name" lands on "File", so the expected walk is the list from its
  // second name on, with the first name at the end.
  EXPECT_EQ(forward.join(" | ").toStdString(),
            (ScreenOrder.mid(1) + ScreenOrder.mid(0, 1)).join(" | ").toStdString());
  QStringList backward = walk(Qt::Key_Backtab, ScreenOrder.size());
  // Going backward, the first stop is the last control and the final stop is "File name";
  // reversed, the walk must equal the list as it stands.
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(backward.join(" | ").toStdString(), ScreenOrder.join(" | ").toStdString());
}

TEST_F(KeyboardTest, TabLeavesTheGridFromACellAndGoesOnFromItsEditor) {
  grid()->setFocus();
  grid()->setCurrentCell(5, 2);
  QTest::keyClick(grid(), Qt::Key_Down);
  EXPECT_EQ(grid()->currentRow(), 6);  // the arrows move between the cells
  QTest::keyClick(grid(), Qt::Key_Tab);
  EXPECT_EQ(focusName(), "Script chart");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(focusName(), "Hook Release:");

  // In a cell's editor Tab keeps what was typed and opens the next cell.
  QTest::keyClicks(grid(), "5");
  ASSERT_EQ(editingCell(), true);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(grid()->itemText(7, 3), "5");
  EXPECT_EQ(editingCell(), true);
  EXPECT_EQ(grid()->currentColumn(), 3);
}

TEST_F(KeyboardTest, CtrlTabTurnsToTheNextDataSet) {
  grid()->setFocus();
  QTest::keyClick(grid(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_TRUE(window_->page(2)->isVisible());
  // grid() is still the one on the first page, so this shows that the focus has left the page that
  // was turned away.
  EXPECT_FALSE(grid()->hasFocus());
  // Qt reports Tab with Shift as Backtab, so this is Ctrl+Shift+Tab, which turns back.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                  Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(window_->page(1)->isVisible());
}

TEST_F(KeyboardTest, TheFileShortcutsOpenTheirChoosersAndTheMenusShowThem) {
  const std::pair<QKeySequence, FileDialogKind> keys[] = {
      {QKeySequence("Ctrl+O"), FileDialogKind::Open},
      {QKeySequence("Ctrl+S"), FileDialogKind::Save},
      {QKeySequence("Ctrl+Shift+S"), FileDialogKind::Save},
  };
  spin("Delayed position, Wing")->setFocus();
  // Open asks first about the ticked Power save; No goes on to the chooser.
  messages_.answers = {MessageAnswer::No};
  for (const auto& [key, kind] : keys) {
    // Cleared for each key, so that each must open exactly one chooser of its kind.
    dialogs_.asked.clear();
    QTest::keySequence(QApplication::focusWidget(), key);
    EXPECT_EQ(dialogs_.asked, std::vector<FileDialogKind>{kind}) << key.toString().toStdString();
  }
  QStringList shown;
  for (const QAction* action : window_->findChildren<QAction*>()) {
    if (!action->shortcut().isEmpty()) {
      shown << action->text() + " " + action->shortcut().toString();
    }
  }
  // Sorted because the order in which the actions are found does not matter. Capitals sort before
  // small letters, which puts "Save Ctrl+S" ahead of "Save as...".
  shown.sort();
  EXPECT_EQ(shown.join(" | ").toStdString(),
            (QStringList{"Open... Ctrl+O", "Program! Ctrl+Shift+P", "Read out! Ctrl+R",
                         "Redo Ctrl+Shift+Z", "Save Ctrl+S", "Save as... Ctrl+Shift+S",
                         "Undo Power save Ctrl+Z"})
                .join(" | ")
                .toStdString());
}

// The timer's commands are pressed as keys too. A port that is not there
// makes each show its box, which proves the key reached the command; Program!
// takes both modifiers, so that a slip of one key never writes the timer.
TEST_F(KeyboardTest, TheTimerShortcutsReachTheirCommandsAndProgramNeedsBothModifiers) {
  control<QComboBox>("Port")->setEditText("/dev/vantrel-no-such-port");
  spin("Delayed position, Wing")->setFocus();
  const std::pair<QKeySequence, std::vector<QString>> keys[] = {
      {QKeySequence("Ctrl+P"), {}},
      {QKeySequence("Ctrl+R"), {"Port busy or not exist!"}},
      {QKeySequence("Ctrl+Shift+P"), {"Port busy or not exist!"}},
  };
  for (const auto& [key, boxes] : keys) {
    messages_.shown.clear();
    // Read out! asks first about the ticked Power save.
    messages_.answers = {MessageAnswer::No};
    QTest::keySequence(QApplication::focusWidget(), key);
    std::vector<QString> errors;
    for (const QString& text : messages_.texts()) {
      // The question about unsaved changes is left out, so that only the boxes that show a command
      // tried the port are compared.
      if (text != "Save Changes") {
        errors.push_back(text);
      }
    }
    EXPECT_EQ(errors, boxes) << key.toString().toStdString();
    EXPECT_TRUE(stillRunning());
  }
}

TEST_F(KeyboardTest, AltLetterPressesItsControlAndTypesNothing) {
  SpinEdit* edit = spin("Delayed position, Stabilizer");
  typeInto(edit, "12");
  // Alt+Q must leave the text as it is, and so must Alt+R, which also moves the focus to the RDT
  // box.
  QTest::keyClick(edit->edit(), Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(edit->text(), "12");
  QTest::keyClick(edit->edit(), Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(edit->text(), "12");
  EXPECT_TRUE(control<QCheckBox>("RDT")->hasFocus());
  auto* fileName = control<QLineEdit>("File name");
  // The focus is on RDT by now, so it is set again to try the same in a plain line edit.
  fileName->setFocus();
  QTest::keyClick(fileName, Qt::Key_Z, Qt::AltModifier);
  EXPECT_EQ(fileName->text(), "");
}
