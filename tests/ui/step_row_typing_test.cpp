// SPDX-License-Identifier: GPL-3.0-or-later
// A step row typed from the keyboard into the window: Tab and Shift+Tab, and
// the arrows at the ends of a cell's text, finish a cell and open the next
// one, row after row, and the focus leaves the grid only past its cells. A
// cell takes no number past its range, whichever way the text comes, so no
// such number is ever sent to the servos.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "step_grid_driver.h"
#include "text_routes.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"
#include "widget_finder.h"
#include "window_with_timer.h"

using namespace vantrel;

namespace {

std::optional<std::pair<Qt::Key, Qt::KeyboardModifiers>> namedKey(const QString& name) {
  static const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
      {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
      {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
      {"Right", {Qt::Key_Right, Qt::NoModifier}},
      {"Left", {Qt::Key_Left, Qt::NoModifier}},
      {"Shift+Right", {Qt::Key_Right, Qt::ShiftModifier}},
      {"Home", {Qt::Key_Home, Qt::NoModifier}},
      {"F2", {Qt::Key_F2, Qt::NoModifier}},
      {"Return", {Qt::Key_Return, Qt::NoModifier}},
      {"Escape", {Qt::Key_Escape, Qt::NoModifier}},
  };
  const auto found = keys.find(name);
  return found != keys.end() ? std::optional(found->second) : std::nullopt;
}

class StepRowTypingTest : public WindowWithTimer {
 protected:
  void SetUp() override {
    WindowWithTimer::SetUp();
    original_ = imageOf(*commands_);
  }

  StepGrid& grid() const { return *window_->page(1)->findChild<StepGrid*>(); }

  // Keys pressed wherever the focus is at the time, one by one as hands
  // press them, the event loop running in between: a key's name, or a text
  // typed a character at a time.
  void press(const QStringList& keys) {
    for (const QString& key : keys) {
      const auto named = namedKey(key);
      for (const QString& each : named ? QStringList{key} : key.split("", Qt::SkipEmptyParts)) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << key.toStdString();
        if (named) {
          QTest::keyClick(focus, named->first, named->second);
        } else {
          QTest::keyClicks(focus, each);
        }
        QCoreApplication::processEvents();
      }
    }
  }

  QLineEdit* editor() const {
    auto* focus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return focus != nullptr && grid().isAncestorOf(focus) ? focus : nullptr;
  }
  // The cell being edited, by its step and column ("Step 3, Wing"), or the
  // control that has the focus when no cell is being edited.
  std::string where() const {
    if (editor() == nullptr) {
      return focusName().toStdString();
    }
    return (grid().itemText(grid().currentRow() + 1, 0) + ", " +
            grid().itemText(0, grid().currentColumn() + 1))
        .toStdString();
  }
  QStringList rowShown(int step) const {
    QStringList texts;
    for (int column = 1; column <= 4; ++column) {
      texts << grid().itemText(step, column);
    }
    return texts;
  }
  void closeAnyEditor() {
    if (editor() != nullptr) {
      press({"Escape"});
    }
  }

  TimerImage original_;
};

}  // namespace

TEST_F(StepRowTypingTest, ARowTypedWithTabFillsItsStepAndNothingAfterTheGrid) {
  QStringList detherm;
  for (const char* servo : {"Stabilizer", "Wing", "Rudder"}) {
    detherm << spin(QString("Detherm. position, ") + servo)->text();
  }
  StepGridDriver(grid()).goTo("Step 3", "Stabilizer");
  press({"10", "Tab", "20", "Tab", "30", "Tab", "0.5"});
  EXPECT_EQ(where(), "Step 3, Delay");
  press({"Return"});
  EXPECT_EQ(rowShown(3), (QStringList{"10", "20", "30", " 0.50"}));

  TimerImage expected = original_;
  expected.dataSet(1).setStepValue(3, StepColumn::Stabilizer, 10);
  expected.dataSet(1).setStepValue(3, StepColumn::Wing, 20);
  expected.dataSet(1).setStepValue(3, StepColumn::Rudder, 30);
  expected.dataSet(1).setStepValue(3, StepColumn::Delay, 25);
  EXPECT_EQ(imageOf(*commands_), expected);
  for (const char* servo : {"Stabilizer", "Wing", "Rudder"}) {
    SpinEdit* edit = spin(QString("Detherm. position, ") + servo);
    EXPECT_EQ(edit->text(), detherm.takeFirst()) << servo;
    EXPECT_FALSE(edit->typing()) << servo;
  }
}

TEST_F(StepRowTypingTest, ShiftTabGoesBackACellAndARowKeepingWhatWasTyped) {
  StepGridDriver(grid()).goTo("Step 3", "Stabilizer");
  press({"10", "Tab", "20", "Shift+Tab"});
  EXPECT_EQ(where(), "Step 3, Stabilizer");
  ASSERT_NE(editor(), nullptr);
  EXPECT_EQ(editor()->text(), "10");
  press({"11", "Shift+Tab"});
  EXPECT_EQ(where(), "Step 2, Delay");
  press({"Escape"});
  EXPECT_EQ(rowShown(3).mid(0, 2), (QStringList{"11", "20"}));
  EXPECT_EQ(imageOf(*commands_).dataSet(1).stepValue(3, StepColumn::Stabilizer), 11);
  EXPECT_EQ(imageOf(*commands_).dataSet(1).stepValue(3, StepColumn::Wing), 20);
}

TEST_F(StepRowTypingTest, TabGoesFromCellToCellAndLeavesOnlyPastTheCellsOrWithoutAnEditor) {
  struct Case {
    const char* step;
    const char* column;
    bool editing;  // the cell's editor open and "1" typed in it
    const char* key;
    const char* then;
  };
  const Case cases[] = {
      {"Step 2", "Rudder", true, "Tab", "Step 2, Delay"},
      // The whole column cannot be edited; the next row follows.
      {"Step 2", "Delay", true, "Tab", "Step 3, Stabilizer"},
      {"Step 3", "Stabilizer", true, "Shift+Tab", "Step 2, Delay"},
      // The last step's delay cannot be edited either.
      {"Step 15", "Delay", true, "Tab", "Step 16, Stabilizer"},
      {"Step 16", "Stabilizer", true, "Shift+Tab", "Step 15, Delay"},
      {"Step 16", "Rudder", true, "Tab", "Script chart"},
      {"Step 1", "Stabilizer", true, "Shift+Tab", "Accelerate position, Rudder"},
      {"Step 5", "Wing", false, "Tab", "Script chart"},
      {"Step 5", "Wing", false, "Shift+Tab", "Accelerate position, Rudder"},
  };
  for (const Case& c : cases) {
    loadImage(*commands_, original_);
    StepGridDriver driver(grid());
    driver.goTo(c.step, c.column);
    const int step = grid().currentRow() + 1;
    const int column = grid().currentColumn() + 1;
    const QString before = grid().itemText(step, column);
    if (c.editing) {
      press({"F2", "1"});
    }
    press({c.key});
    const std::string what =
        std::string(c.step) + ", " + c.column + (c.editing ? " typed " : " ") + c.key;
    EXPECT_EQ(where(), c.then) << what;
    // The cell left keeps what was typed in it, as leaving it any other way does.
    const QString typed = column == 4 ? " 1.00" : "1";
    EXPECT_EQ(grid().itemText(step, column), c.editing ? typed : before) << what;
    closeAnyEditor();
  }
}

TEST_F(StepRowTypingTest, RightAtTheEndOfTheTextAndLeftAtItsStartMoveOn) {
  struct Case {
    const char* step;
    const char* column;
    QStringList keys;
    const char* then;
  };
  const Case cases[] = {
      {"Step 4", "Wing", {"12", "Right"}, "Step 4, Rudder"},
      {"Step 4", "Wing", {"12", "Home", "Left"}, "Step 4, Stabilizer"},
      {"Step 4", "Stabilizer", {"12", "Home", "Left"}, "Step 3, Delay"},
      {"Step 4", "Delay", {"1", "Right"}, "Step 5, Stabilizer"},
      // Inside the text the arrows move the text cursor.
      {"Step 4", "Wing", {"12", "Left"}, "Step 4, Wing"},
      {"Step 4", "Wing", {"12", "Home", "Right"}, "Step 4, Wing"},
      // A selection is undone first; a selection made with Shift stays one.
      {"Step 4", "Wing", {"F2", "Right"}, "Step 4, Wing"},
      {"Step 4", "Wing", {"F2", "Right", "Right"}, "Step 4, Rudder"},
      {"Step 4", "Wing", {"12", "Shift+Right"}, "Step 4, Wing"},
      // Past the grid's first and last cells the arrows stay.
      {"Step 16", "Rudder", {"12", "Right"}, "Step 16, Rudder"},
      {"Step 1", "Stabilizer", {"12", "Home", "Left"}, "Step 1, Stabilizer"},
  };
  for (const Case& c : cases) {
    loadImage(*commands_, original_);
    StepGridDriver(grid()).goTo(c.step, c.column);
    const int step = grid().currentRow() + 1;
    const int column = grid().currentColumn() + 1;
    press(c.keys);
    const std::string what =
        std::string(c.step) + ", " + c.column + ": " + c.keys.join(" ").toStdString();
    EXPECT_EQ(where(), c.then) << what;
    const bool left = where() != std::string(c.step) + ", " + c.column;
    if (left && c.keys.front() != "F2") {
      // What was typed is in the cell, as Tab would have left it.
      TimerImage image = imageOf(*commands_);
      EXPECT_EQ(image.dataSet(1).stepValue(step, static_cast<StepColumn>(column - 1)),
                column == 4 ? 50 : 12)
          << what;
    }
    closeAnyEditor();
  }
}

namespace {

using Positions = std::array<std::uint8_t, 3>;

// Step 2 holds 10, 12 and 30, and a delay of 2 s; Manual Config is on.
class StepCellRangeTest : public StepRowTypingTest {
 protected:
  void SetUp() override {
    StepRowTypingTest::SetUp();
    original_.dataSet(1).setStepValue(2, StepColumn::Stabilizer, 10);
    original_.dataSet(1).setStepValue(2, StepColumn::Wing, 12);
    original_.dataSet(1).setStepValue(2, StepColumn::Rudder, 30);
    original_.dataSet(1).setStepValue(2, StepColumn::Delay, 100);
    loadImage(*commands_, original_);
    switchManualConfigOn();
  }
};

}  // namespace

TEST_F(StepCellRangeTest, APositionTypedPastItsRangeStopsAtTheLastKeyItTakes) {
  ASSERT_TRUE(quiet());
  const std::size_t before = sent().size();
  StepGridDriver(grid()).goTo("Step 2", "Wing");
  press({"2030"});
  ASSERT_NE(editor(), nullptr);
  EXPECT_EQ(editor()->text(), "203");
  press({"Return"});
  EXPECT_EQ(grid().itemText(2, 2), "203");
  EXPECT_EQ(imageOf(*commands_).dataSet(1).stepValue(2, StepColumn::Wing), 203);
  ASSERT_TRUE(sentCount(before + 3));
  const std::vector<Positions> all = sent();
  EXPECT_EQ(std::vector<Positions>(all.begin() + static_cast<long>(before), all.end()),
            (std::vector<Positions>{{10, 2, 30}, {10, 20, 30}, {10, 203, 30}}));
}

namespace {

// The program's own set is a route of its own, beside those of the user.
enum class Route { Keys, Paste, Drop, Accessibility, Program };

const char* routeName(Route route) {
  return route == Route::Program ? "program" : ::routeName(static_cast<TextRoute>(route));
}

}  // namespace

// A text that comes whole, not key by key, is refused whole: the user sees
// the number the cell had stay, rather than a number cut from the text.
TEST_F(StepCellRangeTest, ATextPastTheRangeIsRefusedOnEveryRouteAndNeverSent) {
  struct Case {
    Route route;
    const char* column;
    const char* text;
    const char* inEditor;
    const char* shown;  // once the edit has ended
    std::vector<int> sentWing;
  };
  const Case cases[] = {
      {Route::Keys, "Wing", "2030", "203", "203", {2, 20, 203}},
      {Route::Paste, "Wing", "2030", "12", "12", {}},
      // The drop comes into the emptied editor; an emptied cell sends nothing.
      {Route::Drop, "Wing", "2030", "", "12", {}},
      {Route::Accessibility, "Wing", "2030", "12", "12", {}},
      {Route::Program, "Wing", "2030", "12", "12", {}},
      {Route::Keys, "Wing", "203", "203", "203", {2, 20, 203}},
      {Route::Paste, "Wing", "203", "203", "203", {203}},
      {Route::Drop, "Wing", "203", "203", "203", {203}},
      {Route::Accessibility, "Wing", "203", "203", "203", {203}},
      {Route::Program, "Wing", "203", "203", "203", {203}},
      {Route::Keys, "Delay", "5.25", "5.", " 5.00", {}},
      {Route::Paste, "Delay", "5.25", " 2.00", " 2.00", {}},
      {Route::Drop, "Delay", "5.25", "", " 2.00", {}},
      {Route::Accessibility, "Delay", "5.25", " 2.00", " 2.00", {}},
      {Route::Program, "Delay", "5.25", " 2.00", " 2.00", {}},
      {Route::Keys, "Delay", "5.1", "5.1", " 5.10", {}},
      {Route::Paste, "Delay", "0,55", "0,55", " 0.54", {}},
      {Route::Accessibility, "Delay", "5.10", "5.10", " 5.10", {}},
  };
  for (const Case& c : cases) {
    loadImage(*commands_, original_);
    ASSERT_TRUE(quiet());
    const std::size_t before = sent().size();
    const std::string what =
        std::string(c.column) + " / " + routeName(c.route) + " \"" + c.text + "\"";
    QLineEdit* edit = StepGridDriver(grid()).open("Step 2", c.column);
    ASSERT_NE(edit, nullptr) << what;
    if (c.route == Route::Program) {
      edit->setText(c.text);
    } else {
      replaceText(edit, static_cast<TextRoute>(c.route), c.text);
    }
    EXPECT_EQ(edit->text(), c.inEditor) << what;
    press({"Return"});
    const int column = QString(c.column) == "Delay" ? 4 : 2;
    EXPECT_EQ(grid().itemText(2, column), c.shown) << what;
    if (!sentCount(before + c.sentWing.size())) {
      ADD_FAILURE() << what << ": " << sent().size() - before << " frames";
      continue;
    }
    const std::vector<Positions> all = sent();
    std::vector<int> wings;
    for (auto frame = all.begin() + static_cast<long>(before); frame != all.end(); ++frame) {
      EXPECT_EQ((*frame)[0], 10) << what;
      EXPECT_EQ((*frame)[2], 30) << what;
      wings.push_back((*frame)[1]);
    }
    EXPECT_EQ(wings, c.sentWing) << what;
  }
}
