// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/button_fit.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>
#include <memory>

#include "cut_texts.h"

using namespace vantrel;

namespace {

// Two buttons 60 pixels wide, 10 apart, on a window of their own: a short
// caption and one that may run long.
struct Row {
  QWidget window;
  QPushButton* first = new QPushButton("&OK", &window);
  QPushButton* second = new QPushButton(&window);

  explicit Row(const QString& caption) {
    window.resize(600, 100);
    first->setGeometry(200, 10, 60, 24);
    second->setText(caption);
    second->setGeometry(270, 10, 60, 24);
  }
  int gap() const { return second->x() - first->x() - first->width(); }
};

const QString Long = "&Zurücksetzen auf die Werkseinstellungen";

}  // namespace

// A caption that fits moves nothing, as the English layout stands.
TEST(ButtonFit, CaptionsThatFitKeepTheLayout) {
  Row row("&Help");
  fitRowToText({row.first, row.second}, true);
  EXPECT_EQ(row.first->geometry(), QRect(200, 10, 60, 24));
  EXPECT_EQ(row.second->geometry(), QRect(270, 10, 60, 24));
  fitColumnToText({row.first, row.second}, false);
  EXPECT_EQ(row.first->geometry(), QRect(200, 10, 60, 24));
}

// A long caption shows whole; the end kept stays, the gap between the two
// stays, and neither covers the other.
TEST(ButtonFit, ALongCaptionGrowsItsButtonAndMovesTheOther) {
  for (const bool keepRight : {true, false}) {
    SCOPED_TRACE(keepRight ? "right end kept" : "left end kept");
    Row row(Long);
    fitRowToText({row.first, row.second}, keepRight);
    EXPECT_EQ(cutTexts(row.window).join("\n").toStdString(), "");
    EXPECT_EQ(row.gap(), 10);
    EXPECT_EQ(row.first->width(), 60);
    if (keepRight) {
      EXPECT_EQ(row.second->x() + row.second->width(), 330);
    } else {
      EXPECT_EQ(row.first->x(), 200);
    }
  }
}

// A column takes the width of its widest caption, for every button alike.
TEST(ButtonFit, AColumnIsAsWideAsItsWidestCaption) {
  Row row(Long);
  fitColumnToText({row.first, row.second}, true);
  EXPECT_EQ(cutTexts(row.window).join("\n").toStdString(), "");
  EXPECT_EQ(row.first->width(), row.second->width());
  EXPECT_EQ(row.first->x() + row.first->width(), 260);
  EXPECT_EQ(row.second->x() + row.second->width(), 330);
}
