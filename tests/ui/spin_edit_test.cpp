#include "ui/spin_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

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
  // A number outside the range or a text without one leaves the position.
  for (const Case& c : {Case{"17", 17}, Case{"300", 17}, Case{"", 17}, Case{"x9", 17},
                        Case{"-1", 17}, Case{"007", 7}}) {
    spin.setText(c.text);
    EXPECT_EQ(spin.position(), c.position) << c.text;
  }
}

TEST(SpinEdit, AnOutOfRangeNumberCanGoToItsNearestBound) {
  SpinEdit spin;
  spin.setRange(3000, 5000);
  spin.setOutOfRange(SpinEdit::OutOfRange::NearestBound);
  spin.setPosition(4031);
  spin.setText("5200");
  EXPECT_EQ(spin.position(), 5000);
  spin.setText("12");
  EXPECT_EQ(spin.position(), 3000);
  spin.setText("");
  EXPECT_EQ(spin.position(), 3000);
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
