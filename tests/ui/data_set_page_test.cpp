// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/data_set_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <vector>

#include "tests/ui/page_on_model.h"
#include "tests/ui/step_grid_driver.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page_template.h"

using namespace vantrel;

namespace {

using Positions = QList<QVariant>;

// Turns ticks of 20 ms, 50 to the second, into the text the grid shows. The field is at least five
// characters wide, so 50 gives " 1.00" with a leading space and 211 gives " 4.22".
QString seconds(int ticks) {
  return QString::asprintf("%5.2f", ticks / 50.0);
}

// The tests work in rounds: set values through record or bytes, which they use as two views of the
// same data, call load to fill the controls, act on the page, then call store and look at the data
// again. The page stays hidden until showPage is called, and some tests depend on that.
class DataSetPageTest : public ::testing::Test, public PageOnModel<> {
 protected:
  void showPage() {
    page.show();
    // Keyboard focus needs an active window, so waiting for exposure alone would not do. A failed
    // assertion here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  }

  // Finds an edit by its exact accessible name. A wrong name is reported as a failure before the
  // caller gets the null pointer.
  SpinEdit* spin(const QString& name) {
    for (SpinEdit* edit : page.findChildren<SpinEdit*>()) {
      if (edit->accessibleName() == name) {
        return edit;
      }
    }
    ADD_FAILURE() << "no edit " << name.toStdString();
    return nullptr;
  }

  // Replaces the edit's text by typing, keeping the focus in it. The focus
  // comes as the Tab key gives it: the page may not be on show to be clicked.
  void typeInto(SpinEdit* edit, const QString& text) {
    edit->edit()->setFocus(Qt::TabFocusReason);
    // Emptying the edit first is a step of its own that the page reacts to. With an empty text no
    // more keys follow, and the edit is left empty.
    QTest::keyClick(edit->edit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit->edit(), Qt::Key_Backspace);
    QTest::keyClicks(edit->edit(), text);
  }

  QString step(int n) const { return QString("Step %1").arg(n); }

  // The page belongs to a base class, so it exists before these members look inside it. Their
  // order matters too, since cells is built on grid.
  StepGrid& grid = *page.findChild<StepGrid*>();
  StepGridDriver cells{grid};
  // Listens from construction on, so it also counts signals from showing the page or moving the
  // focus. Tests that do this first clear it or include those signals in what they expect.
  QSignalSpy sent{&page, &DataSetPage::positionsToSend};
};

}  // namespace

TEST_F(DataSetPageTest, EveryValueSurvivesAFillAndAStore) {
  for (int value = 0; value < 256; ++value) {
    // A different byte at every offset, so that mixed-up fields show.
    for (std::size_t offset = 0; offset < DataSetOffset::dethermalizeDelay; ++offset) {
      // The sum wraps at 256: value 250 at offset 10 gives 4. Over the 256 rounds every one of
      // these offsets therefore takes every byte value.
      bytes[offset] = static_cast<std::uint8_t>(value + offset);
    }
    // Delays are two bytes wide and limited by the page, so they get numbers of their own. The
    // largest is 1020 plus the index, which stays under 1200 and comes back uncut.
    for (int index = 0; index < DataSetRecord::DethermalizeDelayCount; ++index) {
      record.setDethermalizeDelay(index, static_cast<std::uint16_t>(value * 4 + index));
    }
    const Bytes loaded = bytes;
    load();
    // Wiped before storing, so that the bytes can match only if the controls held every value.
    bytes = {};
    store();
    ASSERT_EQ(bytes, loaded) << "value " << value;
  }
  // Walks through the whole permitted range. The two delays run in opposite directions, so
  // swapping them would show at every value but 600.
  for (int delay = 0; delay <= 1200; ++delay) {
    record.setDethermalizeDelay(0, static_cast<std::uint16_t>(delay));
    record.setDethermalizeDelay(3, static_cast<std::uint16_t>(1200 - delay));
    load();
    bytes = {};
    store();
    ASSERT_EQ(record.dethermalizeDelay(0), delay);
    ASSERT_EQ(record.dethermalizeDelay(3), 1200 - delay);
  }
}

TEST_F(DataSetPageTest, ShowsTheRecordInTheUsersUnits) {
  // The record counts tow delay in steps of 20 ms, so 255 is shown as 5,100, with a thousands
  // separator.
  record.setServoValue(DataSetOffset::towDelay, Servo::Stabilizer, 255);
  record.setServoValue(DataSetOffset::circlePosition, Servo::Rudder, 17);
  record.setStepValue(1, StepColumn::Delay, 211);
  record.setStepValue(2, StepColumn::Wing, 7);
  record.setDethermalizeDelay(0, 5000);
  load();
  EXPECT_EQ(spin("Tow delay, mS, Stabilizer")->text(), "5,100");
  EXPECT_EQ(spin("Tow delay, mS, Wing")->text(), "0");
  EXPECT_EQ(spin("Circle position, Rudder")->text(), "17");
  EXPECT_EQ(grid.itemText(1, 4), " 4.22");
  EXPECT_EQ(grid.itemText(2, 4), " 0.00");
  EXPECT_EQ(grid.itemText(2, 2), "7");
  EXPECT_EQ(grid.itemText(2, 3), "0");
  // Beyond what the page allows: shown within range, and stored as shown.
  EXPECT_EQ(spin("Dethermalize delay0, S")->text(), "1200");
  store();
  EXPECT_EQ(record.dethermalizeDelay(0), 1200);
  // 1200 is 0x04B0, stored with the low byte first.
  EXPECT_EQ(bytes[DataSetOffset::dethermalizeDelay], 0xB0);
  EXPECT_EQ(bytes[DataSetOffset::dethermalizeDelay + 1], 0x04);
}

TEST_F(DataSetPageTest, WholeColumnRunsUpToTheLastStepWithADelay) {
  struct Case {
    std::vector<int> delays;  // from step 1; the rest are 0
    std::vector<QString> whole;
  };
  // The column is a running sum of the delays. In the first case the ticks add up to 50, 75, 75,
  // 75 and 175, and steps 6 to 16 stay blank because no delay follows. With no delay at all, step
  // 1 alone shows zero; with one only in step 16, all rows are filled.
  const std::vector<Case> cases = {
      {{50, 25, 0, 0, 100}, {" 1.00", " 1.50", " 1.50", " 1.50", " 3.50"}},
      {{}, {" 0.00"}},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50},
       {" 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00",
        " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 1.00"}},
  };
  for (const Case& c : cases) {
    for (int n = 1; n <= 16; ++n) {
      const std::size_t index = static_cast<std::size_t>(n - 1);
      record.setStepValue(n, StepColumn::Delay,
                          static_cast<std::uint8_t>(index < c.delays.size() ? c.delays[index] : 0));
    }
    load();
    for (int n = 1; n <= 16; ++n) {
      const std::size_t index = static_cast<std::size_t>(n - 1);
      EXPECT_EQ(grid.itemText(n, 5), index < c.whole.size() ? c.whole[index] : "")
          << "step " << n << " of case " << &c - cases.data();
    }
  }
}

TEST_F(DataSetPageTest, LastStepDelayIsShownButNotEditable) {
  record.setStepValue(16, StepColumn::Delay, 50);
  load();
  showPage();
  // A null editor means that the cell refused to open.
  EXPECT_EQ(cells.open(step(16), "Delay"), nullptr);
  EXPECT_EQ(cells.open(step(16), "whole"), nullptr);
  EXPECT_EQ(grid.itemText(16, 4), " 1.00");
  // Wiped so that the 50 read back must come from the page, although the user cannot edit it
  // there.
  bytes = {};
  store();
  EXPECT_EQ(record.stepValue(16, StepColumn::Delay), 50);
}

TEST_F(DataSetPageTest, EnteredStepDelayIsCutToTheTwentyMillisecondGrid) {
  struct Case {
    const char* typed;
    const char* shown;
    int ticks;
  };
  // A key that would take the delay past 5.10 s, or that is no part of a
  // number, is refused as it is typed; a third decimal is taken and cut.
  const Case cases[] = {
      {"5.2", " 5.00", 250},
      {"5.1", " 5.10", 255},
      {"4.22", " 4.22", 211},
      {"0.03", " 0.02", 1},
      {"0.038", " 0.02", 1},
      {"0.04", " 0.04", 2},
      {"1.5s", " 1.50", 75},
      {"  .5", " 0.50", 25},
      {"-1", " 1.00", 50},
      {"0,5", " 0.50", 25},
      {"1,5s", " 1.50", 75},
      {"1e400", " 1.00", 50},
      // A text that is no number keeps the delay the cell had.
      {"9", " 2.00", 100},
      {"abc", " 2.00", 100},
      {"", " 2.00", 100},
      {"nan", " 2.00", 100},
      {"inf", " 2.00", 100},
  };
  showPage();
  for (const Case& c : cases) {
    // Every case starts from 100 ticks, so a text that is refused altogether shows up as " 2.00".
    record.setStepValue(3, StepColumn::Delay, 100);
    load();
    cells.type(step(3), "Delay", c.typed);
    EXPECT_EQ(grid.itemText(3, 4), c.shown) << c.typed;
    // Step 3 is the last step with a delay, if any.
    EXPECT_EQ(grid.itemText(3, 5), c.ticks ? seconds(c.ticks) : "") << c.typed;
    store();
    EXPECT_EQ(record.stepValue(3, StepColumn::Delay), c.ticks) << c.typed;
  }
}

TEST_F(DataSetPageTest, EnteredStepPositionIsAWholeNumberWithinRange) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  // A digit that would take the number past 255 is refused as it is typed;
  // an emptied cell gets back the number it held.
  const Case cases[] = {{"300", "30"}, {"007", "7"},  {"0", "0"},
                        {"", "12"},    {"256", "25"}, {"99999999999", "99"}};
  showPage();
  for (const Case& c : cases) {
    record.setStepValue(3, StepColumn::Rudder, 12);
    load();
    cells.type(step(3), "Rudder", c.typed);
    EXPECT_EQ(grid.itemText(3, 3), c.shown) << c.typed;
    store();
    EXPECT_EQ(QString::number(record.stepValue(3, StepColumn::Rudder)), c.shown) << c.typed;
  }
}

TEST_F(DataSetPageTest, TypingInAStepPositionAsksToSendTheStepAtEveryKeystroke) {
  record.setStepValue(2, StepColumn::Stabilizer, 10);
  record.setStepValue(2, StepColumn::Wing, 20);
  record.setStepValue(2, StepColumn::Rudder, 30);
  load();
  showPage();
  cells.goTo(step(2), "Rudder");
  // Typed on the grid itself, the digit opens the cell's editor and is its first character, which
  // is the first position sent.
  QTest::keyClick(&grid, Qt::Key_3);
  QLineEdit* editor = cells.editor();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClicks(editor, "120");
  // The emptied cell is being retyped: nothing goes out until it holds a number.
  const std::vector<Positions> expected = {{10, 20, 3}, {10, 20, 1}, {10, 20, 12}, {10, 20, 120}};
  // The signals are waited for, as they need not have arrived by the time the last key is typed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return sent.count() == static_cast<int>(expected.size()); }));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(sent.at(static_cast<int>(i)), expected[i]) << i;
  }
  EXPECT_EQ(grid.itemText(2, 3), "30");  // the cell itself changes only when the edit ends
  // Escape drops the 120, which is why the last row expected below still ends in 30.
  QTest::keyClick(editor, Qt::Key_Escape);

  sent.clear();
  // A delay is no servo position, so typing one moves nothing.
  cells.type(step(2), "Delay", "1.5");
  EXPECT_EQ(sent.count(), 0);
  cells.type(step(2), "Stabilizer", "7");
  // One key, one signal: ending the edit does not send the row a second time.
  ASSERT_EQ(sent.count(), 1);
  EXPECT_EQ(sent.at(0), (Positions{7, 20, 30}));
}

TEST_F(DataSetPageTest, TowDelaySnapsToTheGridWhenLeft) {
  load();
  showPage();
  SpinEdit* towDelay = spin("Tow delay, mS, Stabilizer");
  // 39 ms is no multiple of 20. It may stand while the edit has the focus and is cut down, not
  // rounded, to 20 when the focus goes, which is stored as 1.
  typeInto(towDelay, "39");
  EXPECT_EQ(towDelay->text(), "39");
  spin("Tow delay, mS, Wing")->edit()->setFocus();
  EXPECT_EQ(towDelay->text(), "20");
  store();
  EXPECT_EQ(record.servoValue(DataSetOffset::towDelay, Servo::Stabilizer), 1);
}

TEST_F(DataSetPageTest, DethermalizeDelayIsCappedWhileTyping) {
  load();
  showPage();
  SpinEdit* delay = spin("Dethermalize delay2, S");
  typeInto(delay, "1201");
  EXPECT_EQ(delay->text(), "1200");
  typeInto(delay, "");
  EXPECT_EQ(delay->text(), "");
  // An emptied edit does not store zero: the record gets 1200, the number the edit held before.
  store();
  EXPECT_EQ(record.dethermalizeDelay(2), 1200);
}

TEST_F(DataSetPageTest, TypingAPositionAboveRangeShows255AndSendsItTwice) {
  // Three different values, so that a signal with the servos in the wrong order would not match.
  record.setServoValue(DataSetOffset::delayedPosition, Servo::Stabilizer, 1);
  record.setServoValue(DataSetOffset::delayedPosition, Servo::Wing, 2);
  record.setServoValue(DataSetOffset::delayedPosition, Servo::Rudder, 3);
  load();
  showPage();
  SpinEdit* wing = spin("Delayed position, Wing");
  typeInto(wing, "300");
  EXPECT_EQ(wing->text(), "255");
  // Focus, the emptied edit (nothing), "3", "30", then "300" twice as 255:
  // once from the corrected text and once from the keystroke itself.
  const std::vector<Positions> expected = {
      {1, 2, 3}, {1, 3, 3}, {1, 30, 3}, {1, 255, 3}, {1, 255, 3}};
  ASSERT_EQ(sent.count(), static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(sent.at(static_cast<int>(i)), expected[i]) << i;
  }
  store();
  EXPECT_EQ(record.servoValue(DataSetOffset::delayedPosition, Servo::Wing), 255);
}

TEST_F(DataSetPageTest, FocusAndTheUpDownSendTheRow) {
  record.setServoValue(DataSetOffset::dethermPosition, Servo::Stabilizer, 40);
  record.setServoValue(DataSetOffset::dethermPosition, Servo::Wing, 50);
  record.setServoValue(DataSetOffset::dethermPosition, Servo::Rudder, 60);
  load();
  showPage();
  QTest::mouseClick(spin("Detherm. position, Wing")->edit(), Qt::LeftButton);
  ASSERT_EQ(sent.count(), 1);
  EXPECT_EQ(sent.at(0), (Positions{40, 50, 60}));
  // Stepping the value from 60 to 61 sends the row once, with no extra signal for the click.
  QTest::mouseClick(spin("Detherm. position, Rudder")->upButton(), Qt::LeftButton);
  ASSERT_EQ(sent.count(), 2);
  EXPECT_EQ(sent.at(1), (Positions{40, 50, 61}));
  // A row with an edit that holds no number stays silent.
  typeInto(spin("Detherm. position, Stabilizer"), "");
  QTest::mouseClick(spin("Detherm. position, Rudder")->upButton(), Qt::LeftButton);
  EXPECT_EQ(sent.count(), 3);  // the focus-in of the stabilizer edit only
}

// The page is deliberately never shown. Keys sent straight to an edit still change its text, but
// the reactions seen on a visible page must stay away, so 300 and 1201 remain as typed.
TEST_F(DataSetPageTest, HiddenPageNeverSendsNorCaps) {
  load();
  for (const char* name : {"Delayed position, Stabilizer", "Circle position, Rudder",
                           "Accelerate position, Wing", "Tow position, Wing"}) {
    typeInto(spin(name), "300");
    EXPECT_EQ(spin(name)->text(), "300") << name;
  }
  typeInto(spin("Dethermalize delay1, S"), "1201");
  EXPECT_EQ(spin("Dethermalize delay1, S")->text(), "1201");
  EXPECT_EQ(sent.count(), 0);
}

TEST_F(DataSetPageTest, FillingTheControlsNeitherSendsNorTouchesTheRecord) {
  showPage();
  // Focus in a position edit is the state in which a send is most likely to slip out. The signal
  // from taking the focus is cleared before the fills begin.
  spin("Tow position, Rudder")->edit()->setFocus();
  sent.clear();
  for (int value : {0, 99, 255}) {
    bytes.fill(static_cast<std::uint8_t>(value));
    // More than the page can show. The control cuts it to 1200, but loading must not write that
    // back into the record.
    record.setDethermalizeDelay(1, 5000);
    const Bytes loaded = bytes;
    load();
    EXPECT_EQ(bytes, loaded);
  }
  EXPECT_EQ(sent.count(), 0);
}

TEST_F(DataSetPageTest, TabOrderFollowsTheFormAndEveryControlIsNamed) {
  // The order is fixed rather than plain reading order: six edits come first out of turn, then the
  // rest follow row by row, skipping those already visited, and the hook release ends the list.
  const QStringList order = {"Dethermalize delay0, S",
                             "Detherm. position, Rudder",
                             "Delayed position, Stabilizer",
                             "Tow delay, mS, Wing",
                             "Tow delay, mS, Rudder",
                             "Dethermalize delay3, S",
                             "Tow delay, mS, Stabilizer",
                             "Delayed position, Wing",
                             "Delayed position, Rudder",
                             "Tow position, Stabilizer",
                             "Tow position, Wing",
                             "Tow position, Rudder",
                             "Circle position, Stabilizer",
                             "Circle position, Wing",
                             "Circle position, Rudder",
                             "Accelerate position, Stabilizer",
                             "Accelerate position, Wing",
                             "Accelerate position, Rudder",
                             "Detherm. position, Stabilizer",
                             "Detherm. position, Wing",
                             "Dethermalize delay1, S",
                             "Dethermalize delay2, S",
                             "Hook Release:"};
  load();
  showPage();
  spin(order.front())->edit()->setFocus();
  QStringList visited;
  for (qsizetype i = 0; i < order.size(); ++i) {
    // Noted before Tab is pressed, so the starting edit is included and the place reached after
    // the last entry is not checked.
    visited << QApplication::focusWidget()->accessibleName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(visited, order);
}

TEST_F(DataSetPageTest, FitsItsParentAndMovesTheGridOnResize) {
  // A tab control with room for the page as it is laid out in its font, as
  // the main window gives it.
  QWidget tabs;
  tabs.resize(DataSetPage(model, 1, nullptr).size() + QSize(6, 30));
  auto* placed = new DataSetPage(model, 1, &tabs);
  auto* stepGrid = placed->findChild<StepGrid*>();
  EXPECT_FALSE(placed->isVisibleTo(&tabs));
  const QRect page = placed->geometry();
  const QRect grid = stepGrid->geometry();
  auto* chart = placed->findChild<ScriptChart*>();
  const QRect chartPlace = chart->geometry();
  // Inside its parent, nearly all of it; the grid inside the page, clear of
  // the chart beside it.
  EXPECT_TRUE(tabs.rect().contains(page));
  EXPECT_GT(page.width(), tabs.width() * 9 / 10);
  EXPECT_GT(page.height(), tabs.height() * 8 / 10);
  EXPECT_TRUE(QRect(QPoint(0, 0), page.size()).contains(grid));
  EXPECT_LT(grid.right(), chartPlace.left());

  tabs.show();
  placed->show();
  EXPECT_EQ(stepGrid->geometry(), grid);  // showing is no resize
  placed->resize(500, 300);
  // The page keeps fitting its parent; the chart keeps its place and the
  // grid takes the width up to it, at the page's foot, as tall as before.
  EXPECT_EQ(placed->geometry(), page);
  EXPECT_EQ(chart->geometry(), chartPlace);
  EXPECT_EQ(stepGrid->geometry(),
            QRect(0, page.height() - grid.height(), chartPlace.left(), grid.height()));
}
