// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/spin_edit.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

using vantrel::SpinEdit;

TEST(SpinEdit, PositionAlwaysLiesWithinTheRange) {
  SpinEdit spin(nullptr, SpinEdit::StyleA);
  spin.setRange(0, 255);
  spin.setPosition(300);
  EXPECT_EQ(spin.position(), 255);
  EXPECT_EQ(spin.text(), "255");
  spin.setPosition(-4);
  EXPECT_EQ(spin.position(), 0);

  spin.setPosition(200);
  struct Case {
    const char* text;
    int position;
  };
  // The program's number within the range becomes the position; one outside
  // is kept at the nearest bound, as it will show once left; a text without
  // one leaves the position.
  for (const Case& c : {Case{"17", 17}, Case{"300", 255}, Case{"", 17}, Case{"x9", 17},
                        Case{"-1", 0}, Case{"007", 7}}) {
    spin.setText(c.text);
    EXPECT_EQ(spin.position(), c.position) << c.text;
  }
}

// Typed texts are the user's: whatever they hold while typing, leaving the
// edit shows what it keeps, and a store in between reads that same value.
TEST(SpinEdit, LeavingShowsWhatTheEditKeeps) {
  QWidget window;
  auto* spin = new SpinEdit(&window);
  auto* other = new QLineEdit(&window);
  spin->setRange(3000, 5000);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  struct Case {
    const char* typed;
    int kept;
  };
  for (const Case& c :
       {Case{"5200", 5000}, Case{"12", 3000}, Case{"", 3000}, Case{"4100", 4100}, Case{"", 4100}}) {
    spin->edit()->setFocus(Qt::TabFocusReason);
    spin->edit()->selectAll();
    QTest::keyClick(spin->edit(), Qt::Key_Backspace);
    QTest::keyClicks(spin->edit(), c.typed);
    EXPECT_EQ(spin->text(), c.typed);
    EXPECT_EQ(spin->position(), c.kept) << c.typed;
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(spin->text(), QLocale().toString(c.kept)) << c.typed;
    EXPECT_EQ(spin->position(), c.kept) << c.typed;
  }
}

TEST(SpinEdit, ThousandsSeparatorUnlessTheStyleOmitsIt) {
  SpinEdit towDelay(nullptr, SpinEdit::StyleH);
  towDelay.setRange(0, 5100);
  towDelay.setPosition(5100);
  EXPECT_EQ(towDelay.text(), "5,100");
  towDelay.setText("4,020");
  EXPECT_EQ(towDelay.position(), 4020);

  SpinEdit dethermalize(nullptr, SpinEdit::StyleB);
  dethermalize.setRange(0, 1200);
  dethermalize.setPosition(1200);
  EXPECT_EQ(dethermalize.text(), "1200");
}

TEST(SpinEdit, TypingTakesDigitsOnlyButAPasteBringsAnyText) {
  SpinEdit spin;
  spin.setRange(0, 255);
  spin.show();
  spin.edit()->setFocus();
  QTest::keyClicks(spin.edit(), "1a-2 .3");
  EXPECT_EQ(spin.text(), "123");

  spin.edit()->clear();
  QApplication::clipboard()->setText("ab7");
  QTest::keyClick(spin.edit(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(spin.text(), "ab7");
}

TEST(SpinEdit, ArrowKeysOnlyWhereTheStyleHasThem) {
  SpinEdit withKeys(nullptr, SpinEdit::StyleA);
  SpinEdit withoutKeys(nullptr, SpinEdit::StyleH);
  for (SpinEdit* spin : {&withKeys, &withoutKeys}) {
    spin->setRange(0, 255);
    spin->setPosition(10);
    QTest::keyClick(spin->edit(), Qt::Key_Up);
  }
  EXPECT_EQ(withKeys.position(), 11);
  EXPECT_EQ(withoutKeys.position(), 10);
}

TEST(SpinEdit, ArrowButtonsStepWithinTheRange) {
  SpinEdit spin(nullptr, SpinEdit::StyleH);
  spin.setRange(1, 255);
  spin.setPosition(254);
  spin.show();
  QTest::mouseClick(spin.upButton(), Qt::LeftButton);
  QTest::mouseClick(spin.upButton(), Qt::LeftButton);
  EXPECT_EQ(spin.text(), "255");
  spin.setPosition(1);
  QTest::mouseClick(spin.downButton(), Qt::LeftButton);
  EXPECT_EQ(spin.position(), 1);
}

TEST(SpinEdit, SignalsEveryTextChangeAndTheFocus) {
  QWidget window;
  auto* spin = new SpinEdit(&window);
  auto* other = new QLineEdit(&window);
  spin->setRange(0, 255);
  QSignalSpy changes(spin, &SpinEdit::textChanged);
  QSignalSpy focusIns(spin, &SpinEdit::focusIn);
  QSignalSpy focusOuts(spin, &SpinEdit::focusOut);
  spin->setPosition(5);
  spin->setText("300");
  ASSERT_EQ(changes.count(), 2);
  EXPECT_EQ(changes.at(1).at(0).toString(), "300");

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  spin->edit()->setFocus();
  other->setFocus();
  EXPECT_EQ(focusIns.count(), 1);
  EXPECT_EQ(focusOuts.count(), 1);
}

// Holding an arrow steps by one at first and by the larger increment once
// it has been held for the set time; letting go and pressing again starts
// counting afresh.
class HeldArrow : public ::testing::Test {
 protected:
  void SetUp() override {
    spin.setRange(3000, 5000);
    spin.setAcceleration(1000, 20);
    spin.setPosition(3000);
    spin.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&spin));
    connect();
  }
  void connect() {
    QObject::connect(&spin, &SpinEdit::textChanged, [this] {
      steps.push_back(spin.position() - last);
      last = spin.position();
      if (steps.back() == 20 && !first20At) {
        first20At = Clock::now();
      }
    });
  }
  bool sawStepOf(int size) const {
    return std::find(steps.begin(), steps.end(), size) != steps.end();
  }
  // The speed-up comes once the arrow has been held about a second, not
  // after a repeat or two.
  void expectHeldASecond() const {
    ASSERT_TRUE(first20At);
    EXPECT_GE(*first20At - pressedAt, std::chrono::milliseconds(950));
  }

  using Clock = std::chrono::steady_clock;
  Clock::time_point pressedAt = Clock::now();
  std::optional<Clock::time_point> first20At;

  SpinEdit spin{nullptr, SpinEdit::StyleA};
  std::vector<int> steps;
  int last = 3000;
};

TEST_F(HeldArrow, ByMouseStepsOf20AfterASecond) {
  pressedAt = Clock::now();
  QTest::mousePress(spin.upButton(), Qt::LeftButton);
  const bool accelerated = QTest::qWaitFor([this] { return sawStepOf(20); }, 5000);
  QTest::mouseRelease(spin.upButton(), Qt::LeftButton);
  ASSERT_TRUE(accelerated);
  expectHeldASecond();
  ASSERT_GE(steps.size(), 3u);
  EXPECT_EQ(steps.front(), 1);  // the press itself
  // Once 20, the steps stay 20 while the button is held.
  const auto first20 = std::find(steps.begin(), steps.end(), 20);
  EXPECT_TRUE(std::all_of(first20, steps.end(), [](int step) { return step == 20; }));
  EXPECT_TRUE(std::all_of(steps.begin(), first20, [](int step) { return step == 1; }));

  // A fresh click is a single step again.
  steps.clear();
  QTest::mouseClick(spin.upButton(), Qt::LeftButton);
  EXPECT_EQ(steps, std::vector<int>{1});
}

TEST_F(HeldArrow, ByKeyboardStepsOf20AfterASecond) {
  spin.edit()->setFocus();
  pressedAt = Clock::now();
  QTest::keyPress(spin.edit(), Qt::Key_Up);
  // The system repeats a held key as presses of their own, marked as repeats.
  QTimer repeat;
  QObject::connect(&repeat, &QTimer::timeout, [this] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(spin.edit(), &press);
  });
  repeat.start(30);
  const bool accelerated = QTest::qWaitFor([this] { return sawStepOf(20); }, 5000);
  repeat.stop();
  QTest::keyRelease(spin.edit(), Qt::Key_Up);
  ASSERT_TRUE(accelerated);
  expectHeldASecond();
  const auto first20 = std::find(steps.begin(), steps.end(), 20);
  EXPECT_GE(first20 - steps.begin(), 2);
  EXPECT_TRUE(std::all_of(steps.begin(), first20, [](int step) { return step == 1; }));
  EXPECT_TRUE(std::all_of(first20, steps.end(), [](int step) { return step == 20; }));

  steps.clear();
  QTest::keyClick(spin.edit(), Qt::Key_Up);
  EXPECT_EQ(steps, std::vector<int>{1});
}

// An assistive tool or the program changes the text without a key: the
// value kept follows all the same, and leaving shows it.
TEST(SpinEdit, TheValueFollowsTheTextWhateverChangedIt) {
  SpinEdit spin(nullptr, SpinEdit::StyleB);
  spin.setRange(0, 1200);
  spin.setPosition(603);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(spin.edit());
  ASSERT_NE(accessible, nullptr);
  ASSERT_NE(accessible->editableTextInterface(), nullptr);
  accessible->editableTextInterface()->replaceText(0, 3, "777");
  EXPECT_EQ(spin.position(), 777);
  spin.edit()->setText("5000");
  EXPECT_EQ(spin.position(), 1200);
  spin.setText("x");
  EXPECT_EQ(spin.position(), 603);
  spin.setText("42");
  spin.finishEdit();
  EXPECT_EQ(spin.text(), "42");
  EXPECT_EQ(spin.position(), 42);
}

// What the window names as brought into range is worked out from the
// configuration; the edit shows the value it can keep.
TEST(SpinEdit, ShowsAValueItCannotKeepAsTheNearestItCan) {
  SpinEdit spin(nullptr, SpinEdit::StyleB);
  spin.setRange(10, 100);
  spin.setHoldable([](int value) { return value / 10 * 10; });
  spin.setPosition(0);
  EXPECT_EQ(spin.text(), "10");
  spin.setPosition(57);
  EXPECT_EQ(spin.text(), "50");
  spin.setPosition(60);
  EXPECT_EQ(spin.text(), "60");
}
