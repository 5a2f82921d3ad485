// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "ui/widgets/dialog_units.h"

using namespace vantrel;

// The room measured for a text always holds it, at every size of the
// dialog font: the conversion back to pixels rounds, and must never round
// a text out of its room.
TEST(DialogUnitsTest, TheRoomOfATextHoldsIt) {
  const char* texts[] = {"Delayed position",
                         "Accelerate position",
                         "&Manual Config",
                         "Dethermalize delay0, S",
                         "Accelerate error timeout, S",
                         "ms",
                         "W"};
  for (const int points : {7, 8, 9, 10, 12}) {
    QFont font = DialogUnits::dialogFont();
    font.setPointSize(points);
    const DialogUnits units(font);
    const QFontMetrics metrics(font);
    for (const char* text : texts) {
      EXPECT_GE(units.x(units.across(text)), metrics.size(Qt::TextShowMnemonic, text).width())
          << text << " at " << points << " points";
    }
  }
}

// A widening moves every edge at or right of it, so that a control right of
// it keeps its width and one across it grows; widening one place twice
// keeps the larger, as a column holds its longest label.
TEST(DialogUnitsTest, AWideningMovesWhatStandsAtOrRightOfIt) {
  DialogUnits units(DialogUnits::dialogFont());
  units.widenAt(69, 5);
  units.widenAt(69, 3);
  units.widenAt(321, 4);
  units.widenAt(200, 0);
  struct Case {
    int x, width;
    int left, right;  // where its edges end up, in dialog units
  };
  const Case cases[] = {
      {7, 54, 7, 61},       // left of every widening: as the layout has it
      {7, 62, 7, 74},       // ends at a widening: grows to where it moved
      {69, 50, 74, 124},    // right of one: moves, keeps its width
      {7, 377, 7, 393},     // across both: grows by both
      {321, 50, 330, 380},  // right of both
  };
  for (const Case& c : cases) {
    EXPECT_EQ(units.rect(c.x, 0, c.width, 8),
              QRect(units.x(c.left), 0, units.x(c.right) - units.x(c.left), units.y(8)))
        << c.x << "+" << c.width;
  }
}
