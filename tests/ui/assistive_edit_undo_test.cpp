// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>
#include <ostream>

#include "file_commands_fixture.h"
#include "popup_menu_picker.h"
#include "step_grid_driver.h"
#include "ui/widgets/step_grid.h"

using namespace vantrel;

namespace {

// The ways an assistive tool sets a field's text.
enum class Tool { ReplaceText, SetValueText, InsertAfterDelete };

void setByTool(QLineEdit* edit, Tool tool, const QString& text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
  ASSERT_NE(accessible, nullptr);
  switch (tool) {
    case Tool::ReplaceText:
      accessible->editableTextInterface()->replaceText(0, static_cast<int>(edit->text().size()),
                                                       text);
      break;
    case Tool::SetValueText:
      accessible->setText(QAccessible::Value, text);
      break;
    case Tool::InsertAfterDelete:
      accessible->editableTextInterface()->deleteText(0, static_cast<int>(edit->text().size()));
      accessible->editableTextInterface()->insertText(0, text);
      break;
  }
}

// Where the focus stands while the tool sets the text, and how the step
// is taken back.
struct AssistedEdit {
  const char* name;
  Tool tool;
  bool focusInField;
  bool focusMovedOn;  // to another field after the text was set, as a screen reader does
  bool undoByMenu;
};

void PrintTo(const AssistedEdit& edit, std::ostream* out) {
  *out << edit.name;
}

const AssistedEdit AssistedEdits[] = {
    {"ReplacedAway", Tool::ReplaceText, false, false, false},
    {"ValueSetAway", Tool::SetValueText, false, false, false},
    {"DeletedAndInsertedAway", Tool::InsertAfterDelete, false, false, false},
    {"ReplacedAwayFocusMovedOn", Tool::ReplaceText, false, true, false},
    {"ValueSetInTheField", Tool::SetValueText, true, false, false},
    {"ValueSetInTheFieldFocusMovedOn", Tool::SetValueText, true, true, false},
    {"ReplacedAwayUndoneByMenu", Tool::ReplaceText, false, false, true},
    {"ValueSetInTheFieldUndoneByMenu", Tool::SetValueText, true, false, true},
};

class AssistedEditTest : public FileCommandsTest {
 protected:
  void SetUp() override {
    writeFile(path("glider.vtl"), pattern(TimerImage::Size));
    start(path("glider.vtl"));
  }
  // By the Do menu's item that names `step`, or by Ctrl+Z.
  void undo(bool byMenu, const QString& step) {
    if (byMenu) {
      pickFromPopupMenu(window_.get(), "Do", "Undo " + step);
      return;
    }
    activeAgain();
    QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+Z"));
  }
  // A menu that closed hands the activation back from the event loop.
  void activeAgain() {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  std::uint8_t byteAt(std::size_t offset) { return imageOf(*commands_).byte(offset); }
};

class AssistedEditUndoTest : public AssistedEditTest,
                             public ::testing::WithParamInterface<AssistedEdit> {};

}  // namespace

// Whatever way the text came and wherever the focus stood, Undo takes the
// edit back, the mark of unsaved changes goes with it, and an edit made
// afterwards is the next step to take back: nothing is left to save.
TEST_P(AssistedEditUndoTest, UndoTakesTheEditBackAndTheNextEditAfterIt) {
  const AssistedEdit& edit = GetParam();
  const std::size_t offset = ImageOffset::accelerateErrorTimeout;
  const std::uint8_t before = byteAt(offset);
  SpinEdit* timeout = spin("Accelerate error timeout, S");
  if (edit.focusInField) {
    timeout->edit()->setFocus(Qt::TabFocusReason);
  }
  setByTool(timeout->edit(), edit.tool, "66");
  ASSERT_EQ(timeout->text(), "66");
  EXPECT_TRUE(window_->isWindowModified());
  if (edit.focusMovedOn) {
    pageEdit(*window_, "Circle position, Wing")->edit()->setFocus(Qt::OtherFocusReason);
  }
  // Typing the field was left with, or that never had the focus, is a step.
  const std::uint8_t stepped = edit.focusInField && !edit.focusMovedOn ? before : 66;
  EXPECT_TRUE(QTest::qWaitFor([&] { return byteAt(offset) == stepped; }));

  undo(edit.undoByMenu, "Accelerate error timeout, S");
  EXPECT_EQ(byteAt(offset), before);
  EXPECT_EQ(timeout->text(), QString::number(before));
  EXPECT_FALSE(window_->isWindowModified());
  // The menu has nothing left to take back; the keys find nothing either.
  undo(false, {});
  EXPECT_EQ(byteAt(offset), before);

  activeAgain();
  StepGrid* grid = window_->page(1)->findChild<StepGrid*>();
  const QString cell = grid->itemText(3, 1);
  StepGridDriver(*grid).type("Step 3", "Stabilizer", "50");
  ASSERT_EQ(grid->itemText(3, 1), "50");
  undo(edit.undoByMenu, "Data Set 1, Step 3, Stabilizer");
  EXPECT_EQ(grid->itemText(3, 1), cell);
  EXPECT_EQ(byteAt(offset), before);
  EXPECT_FALSE(window_->isWindowModified());
  QTest::mouseClick(findButton(window_.get(), "Cancel"), Qt::LeftButton);
  EXPECT_TRUE(messages_.texts().empty());
  EXPECT_FALSE(window_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Routes, AssistedEditUndoTest, ::testing::ValuesIn(AssistedEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// A step cell set through the table, as a screen reader sets a cell's
// value, is kept as an edit of the cell is: a number is a step, and a text
// the cell's editor would refuse leaves the cell as it was.
TEST_F(AssistedEditTest, AStepCellSetThroughTheTableIsAStepOrRefused) {
  StepGrid* grid = window_->page(1)->findChild<StepGrid*>();
  const std::size_t offset =
      TimerImage::dataSetOffset(1) + DataSetRecord::stepOffset(3, StepColumn::Stabilizer);
  const QString kept = grid->itemText(3, 1);
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
  QAccessibleInterface* cell = table->tableInterface()->cellAt(2, 0);
  ASSERT_NE(cell, nullptr);
  cell->setText(QAccessible::Value, "abc");
  EXPECT_EQ(grid->itemText(3, 1), kept);
  EXPECT_FALSE(window_->isWindowModified());

  cell->setText(QAccessible::Value, "50");
  EXPECT_EQ(grid->itemText(3, 1), "50");
  EXPECT_EQ(byteAt(offset), 50);
  EXPECT_EQ(commands_->model().history().undoText(), "Data Set 1, Step 3, Stabilizer");
  undo(false, {});
  EXPECT_EQ(grid->itemText(3, 1), kept);
  EXPECT_FALSE(window_->isWindowModified());
}
