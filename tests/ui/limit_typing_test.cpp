// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QTest>
#include <ostream>
#include <vector>

#include "limit_window_fixture.h"
#include "message_box_answerer.h"

// The limits typed in ms, beside their trackbars: what a limit typed stores,
// where it lands between the trackbar's steps and past its ends, and how
// the edit and the trackbar follow each other.

using namespace vantrel;

namespace {

class LimitTypingTest : public LimitWindowTest {
 protected:
  QLineEdit* edit(const QString& sliderName) const {
    auto* found = findByName<QLineEdit>(limits_.get(), sliderName + " in ms");
    EXPECT_NE(found, nullptr) << sliderName.toStdString();
    return found;
  }
  // Replaces the edit's whole text by typing, the focus in it, and leaves
  // it open.
  QLineEdit* typeInto(const QString& sliderName, const QString& text) const {
    QLineEdit* typed = edit(sliderName);
    typed->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([typed] { return typed->hasFocus(); }));
    QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(typed, Qt::Key_Backspace);
    QTest::keyClicks(typed, text);
    return typed;
  }
  void enter(const QString& sliderName, const QString& text) const {
    QTest::keyClick(typeInto(sliderName, text), Qt::Key_Return);
  }
  QString undoText() { return commands_->model().history().undoText(); }
};

struct Typed {
  const char* name;
  const char* slider;
  const char* keys;
  int position;
  const char* shown;
  const char* notice = nullptr;  // the limit brought into range, as the notice names it
};

void PrintTo(const Typed& typed, std::ostream* out) {
  *out << typed.name;
}

class TypedLimitTest : public LimitTypingTest, public ::testing::WithParamInterface<Typed> {};

}  // namespace

TEST_F(LimitTypingTest, ALimitTypedThenOkIsStoredAsOneStepThatUndoTakesBack) {
  open();
  enter("Wing lower limit", "0.95");
  enter("Wing upper limit", "2,1");
  EXPECT_EQ(slider("Wing lower limit")->value(), 25);
  EXPECT_EQ(slider("Wing upper limit")->value(), 30);
  click("OK");
  EXPECT_EQ(limits_->result(), QDialog::Accepted);
  EXPECT_EQ(lower(Servo::Wing), 3800);  // 0.95 ms
  EXPECT_EQ(span(Servo::Wing), 4600);   // 2.10 ms - 0.95 ms
  EXPECT_EQ(undoText(), "Limits");
  commands_->model().history().undo();
  EXPECT_EQ(lower(Servo::Wing), 2800);
  EXPECT_EQ(span(Servo::Wing), 6400);
}

// A letter presses its button with the focus still in the edit.
TEST_F(LimitTypingTest, WhatIsTypedCountsWhenALetterPressesOk) {
  open();
  QLineEdit* typed = typeInto("Rudder upper limit", "2");
  QTest::keySequence(limits_.get(), QKeySequence("Alt+O"));
  EXPECT_TRUE(QTest::qWaitFor([this] { return !limits_->isVisible(); }));
  EXPECT_EQ(limits_->result(), QDialog::Accepted);
  EXPECT_EQ(typed->text(), "2.00");
  EXPECT_EQ(span(Servo::Rudder), 8000 - 2800);
}

TEST_P(TypedLimitTest, LandsOnTheNearestStepInRange) {
  const Typed& typed = GetParam();
  open();
  enter(typed.slider, typed.keys);
  EXPECT_EQ(slider(typed.slider)->value(), typed.position);
  EXPECT_EQ(edit(typed.slider)->text(), typed.shown);
  EXPECT_EQ(text(typed.slider), " " + QString(typed.shown));
  EXPECT_TRUE(limits_->isVisible());  // Enter ends the typing, not the window
  const std::vector<QString> notices =
      typed.notice ? std::vector<QString>{QString("Brought into range: ") + typed.notice}
                   : std::vector<QString>{};
  EXPECT_EQ(messages_.texts(), notices);
}

INSTANTIATE_TEST_SUITE_P(
    LimitWindow, TypedLimitTest,
    ::testing::Values(Typed{"OnAStep", "Stabilizer lower limit", "0.83", 13, "0.83"},
                      Typed{"CommaForPoint", "Stabilizer lower limit", "0,83", 13, "0.83"},
                      Typed{"BelowHalfAStep", "Stabilizer lower limit", "0.724", 2, "0.72"},
                      Typed{"HalfAStepGoesUp", "Stabilizer lower limit", "0.725", 3, "0.73"},
                      Typed{"AboveHalfAStep", "Stabilizer upper limit", "2.046", 25, "2.05"},
                      Typed{"WithoutDecimals", "Stabilizer upper limit", "2", 20, "2.00"},
                      Typed{"HighestLower", "Wing lower limit", "1.2", 50, "1.20"},
                      Typed{"BelowTheLowest", "Wing lower limit", "0.5", 0, "0.70",
                            "Wing lower limit, ms 0.5 \u2192 0.70"},
                      Typed{"BelowTheLowestUpper", "Wing upper limit", "1", 0, "1.80",
                            "Wing upper limit, ms 1 \u2192 1.80"},
                      // Each key that would take the limit past the highest is refused:
                      // "1.25" ends as "1.2", "2.35" as "2.3", "3" as nothing, "9.9" as ".9".
                      Typed{"PastTheHighestLower", "Rudder lower limit", "1.25", 50, "1.20"},
                      Typed{"PastTheHighestUpper", "Rudder upper limit", "2.35", 50, "2.30"},
                      Typed{"OnlyPastTheHighest", "Rudder upper limit", "3", 50, "2.30"},
                      Typed{"LettersAndSecondMark", "Rudder lower limit", "1x.,1", 40, "1.10"},
                      Typed{"NothingTyped", "Rudder lower limit", "", 0, "0.70"}),
    [](const ::testing::TestParamInfo<Typed>& info) { return info.param.name; });

TEST_F(LimitTypingTest, APastePastTheHighestIsRefused) {
  open();
  QLineEdit* typed = edit("Wing upper limit");
  typed->setFocus(Qt::TabFocusReason);
  typed->selectAll();
  QApplication::clipboard()->setText("5.00");
  typed->paste();
  EXPECT_EQ(typed->text(), "2.30");
  QApplication::clipboard()->setText("1.95");
  typed->selectAll();
  typed->paste();
  QTest::keyClick(typed, Qt::Key_Tab);
  EXPECT_EQ(slider("Wing upper limit")->value(), 15);
}

TEST_F(LimitTypingTest, TheTrackbarAndItsEditFollowEachOther) {
  setLimits(Servo::Stabilizer, 3000, 5000);
  open();
  EXPECT_EQ(edit("Stabilizer lower limit")->text(), "0.75");
  EXPECT_EQ(edit("Stabilizer upper limit")->text(), "2.00");
  QTest::keyClick(slider("Stabilizer lower limit"), Qt::Key_Right);
  EXPECT_EQ(edit("Stabilizer lower limit")->text(), "0.76");
  QTest::keyClick(slider("Stabilizer upper limit"), Qt::Key_End);
  EXPECT_EQ(edit("Stabilizer upper limit")->text(), "2.30");
  // Leaving an edit with Tab takes what is typed, as Enter does.
  QLineEdit* typed = typeInto("Stabilizer lower limit", "1.01");
  QTest::keyClick(typed, Qt::Key_Tab);
  EXPECT_EQ(slider("Stabilizer lower limit")->value(), 31);
  EXPECT_EQ(text("Stabilizer lower limit"), " 1.01");
}

TEST_F(LimitTypingTest, EscapeTakesTheTypingBackAndThenClosesTheWindow) {
  open();
  QLineEdit* typed = typeInto("Wing lower limit", "1.1");
  QTest::keyClick(typed, Qt::Key_Escape);
  EXPECT_EQ(typed->text(), "0.70");
  EXPECT_TRUE(limits_->isVisible());
  QTest::keyClick(typed, Qt::Key_Tab);
  EXPECT_EQ(slider("Wing lower limit")->value(), 0);
  typed->setFocus(Qt::TabFocusReason);
  QTest::keyClick(typed, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([this] { return !limits_->isVisible(); }));
  EXPECT_EQ(limits_->result(), QDialog::Rejected);
}

// With Manual Config on, a limit typed moves the servo once, as the
// trackbar would; leaving an edit without typing, or typing where the
// trackbar stands, sends nothing.
TEST_F(LimitTypingTest, ALimitTypedIsPreviewedOnce) {
  switchManualConfigOn();
  open();
  std::size_t sent = pulsesOnceThere(3).size();
  enter("Wing lower limit", "0.75");
  EXPECT_EQ(pulsesOnceThere(sent + 1, sent), (std::vector<Pulse>{{'1', 3000}}));
  ++sent;
  enter("Wing upper limit", "1.95");
  EXPECT_EQ(pulsesOnceThere(sent + 1, sent), (std::vector<Pulse>{{'1', 7800}}));
  ++sent;
  enter("Wing upper limit", "1.951");
  QTest::keyClick(edit("Wing upper limit"), Qt::Key_Tab);
  EXPECT_EQ(pulsesOnceThere(sent, sent).size(), 0u);
}

// A screen reader's user sets the value through the accessibility
// interface: taken at once, as typed and ended; one past the highest is
// refused.
TEST_F(LimitTypingTest, AnAssistiveToolSetsALimit) {
  open();
  slider("Rudder lower limit")->setFocus(Qt::TabFocusReason);
  QLineEdit* typed = edit("Rudder upper limit");
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(typed);
  ASSERT_NE(access, nullptr);
  access->setText(QAccessible::Value, "2,155");
  EXPECT_EQ(slider("Rudder upper limit")->value(), 36);  // 2.16 ms
  EXPECT_EQ(typed->text(), "2.16");
  access->setText(QAccessible::Value, "2.5");
  EXPECT_EQ(slider("Rudder upper limit")->value(), 36);
  EXPECT_EQ(typed->text(), "2.16");
  click("OK");
  EXPECT_EQ(span(Servo::Rudder), 7200 + 40 * 36 - 2800);
}

// A trackbar set through its accessibility, as a screen reader sets a
// value, moves as a drag would: its fields show the limit, the servo goes
// there, and OK stores what they show.
TEST_F(LimitTypingTest, AnAssistiveToolMovesATrackbar) {
  switchManualConfigOn();
  open();
  const std::size_t sent = pulsesOnceThere(3).size();
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(slider("Wing upper limit"));
  ASSERT_NE(access, nullptr);
  ASSERT_NE(access->valueInterface(), nullptr);
  access->valueInterface()->setCurrentValue(10);
  EXPECT_EQ(text("Wing upper limit"), " 1.90");
  EXPECT_EQ(edit("Wing upper limit")->text(), "1.90");
  EXPECT_EQ(pulsesOnceThere(sent + 1, sent), (std::vector<Pulse>{{'1', 7600}}));
  click("OK");
  EXPECT_EQ(span(Servo::Wing), 7600 - 2800);
}

// Tab goes from each trackbar to its edit and on, passing the fields that
// only show a limit.
TEST_F(LimitTypingTest, TabGoesFromEachTrackbarToItsEdit) {
  open();
  QWidget* first = slider("Stabilizer lower limit");
  first->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([first] { return first->hasFocus(); }));
  QStringList visited;
  for (int press = 0; press < 12; ++press) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    visited << focus->accessibleName();
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  QStringList expected;
  for (const char* servo : ServoNames) {
    for (const char* limit : {" lower limit", " upper limit"}) {
      expected << QString(servo) + limit << QString(servo) + limit + " in ms";
    }
  }
  EXPECT_EQ(visited, expected);
}

// Program's letter presses it with the focus still in the edit: the limit
// typed is what goes into the timer.
TEST_F(LimitTypingTest, ProgramTakesWhatIsTypedFirst) {
  open();
  typeInto("Stabilizer lower limit", "0,8");
  QTest::keySequence(limits_.get(), QKeySequence("Alt+P"));
  EXPECT_TRUE(QTest::qWaitFor([this] { return !messages_.shown.empty(); }, Generous));
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Program compleeted"});
  EXPECT_EQ(edit("Stabilizer lower limit")->text(), "0.80");
  EXPECT_EQ(lower(Servo::Stabilizer), 3200);
  const std::size_t offset = TimerImage::lowerPulseLimitOffset(Servo::Stabilizer);
  EXPECT_TRUE(timer_.waitFor([&] { return timer_.eeprom().word(offset) == 3200; },
                             std::chrono::seconds(3)));
}

// The limit a flyer types below the upper trackbar's lowest, 1.80 ms: the
// real notice names it as it is brought into range, and each edit's tip
// tells its range on its first line.
TEST_F(LimitTypingTest, ALimitTypedBelowTheRangeIsNamedAndTheTipTellsTheRange) {
  open();
  EXPECT_EQ(edit("Stabilizer upper limit")->toolTip().section('\n', 0, 0),
            "Stabilizer upper limit, ms: 1.80 to 2.30 in steps of 0.01");
  EXPECT_EQ(edit("Rudder lower limit")->toolTip().section('\n', 0, 0),
            "Rudder lower limit, ms: 0.70 to 1.20 in steps of 0.01");
  MessageBoxAnswerer boxes({QMessageBox::Ok});
  enter("Stabilizer upper limit", "1.5");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.empty(); }));
  EXPECT_EQ(boxes.texts(),
            std::vector<QString>{"Brought into range: Stabilizer upper limit, ms 1.5 \u2192 1.80"});
  EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);
  EXPECT_EQ(slider("Stabilizer upper limit")->value(), 0);
}
