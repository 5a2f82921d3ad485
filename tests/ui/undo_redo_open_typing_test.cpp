// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "undo_redo_fixture.h"

using namespace vantrel;
using namespace std::chrono_literals;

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
    commands_->model().finishPendingEdits();
    EXPECT_EQ(byteAt(GetParam().offset), 0);
    EXPECT_EQ(byteAt(TowErrorTimeout), 90);
    EXPECT_EQ(commands_->model().history().undoText(), "Tow error timeout, S");
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, OpenTypingTest, ::testing::ValuesIn(OpenTypings),
                         [](const auto& info) { return std::string(info.param.name); });
