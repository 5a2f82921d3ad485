// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/button_fit.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <vector>

namespace vantrel {

namespace {

// The pixels the caption needs beyond the room the style leaves it inside
// the bevel, or 0 where it fits.
int lacking(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const int room =
      button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
  const int needs = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
  return std::max(0, needs - room);
}

}  // namespace

// The row is walked from the end that stays; each button keeps the gap the
// layout left between it and the one before it on that walk.
void fitRowToText(const QList<QPushButton*>& row, bool keepRight) {
  if (row.isEmpty()) {
    return;
  }
  QList<QPushButton*> walk = row;
  if (keepRight) {
    std::reverse(walk.begin(), walk.end());
  }
  std::vector<int> widths;
  std::vector<int> gaps;
  for (qsizetype i = 0; i < walk.size(); ++i) {
    widths.push_back(walk[i]->width() + lacking(*walk[i]));
    if (i > 0) {
      const QRect before = walk[i - 1]->geometry();
      const QRect here = walk[i]->geometry();
      gaps.push_back(keepRight ? before.left() - here.left() - here.width()
                               : here.left() - before.left() - before.width());
    }
  }
  int edge = keepRight ? walk.front()->x() + walk.front()->width() : walk.front()->x();
  for (std::size_t i = 0; i < widths.size(); ++i) {
    QPushButton* button = walk[static_cast<qsizetype>(i)];
    const int left = keepRight ? edge - widths[i] : edge;
    button->setGeometry(left, button->y(), widths[i], button->height());
    if (i < gaps.size()) {
      edge = keepRight ? left - gaps[i] : left + widths[i] + gaps[i];
    }
  }
}

void fitColumnToText(const QList<QPushButton*>& column, bool keepRight) {
  int widest = 0;
  bool short_ = false;
  for (const QPushButton* button : column) {
    widest = std::max(widest, button->width() + lacking(*button));
    short_ = short_ || lacking(*button) > 0;
  }
  if (!short_) {
    return;
  }
  for (QPushButton* button : column) {
    const int left = keepRight ? button->x() + button->width() - widest : button->x();
    button->setGeometry(left, button->y(), widest, button->height());
  }
}

}  // namespace vantrel
