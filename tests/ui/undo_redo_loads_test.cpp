// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "undo_redo_fixture.h"

using namespace vantrel;
using namespace std::chrono_literals;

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
