// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>

namespace vantrel {

// The window layouts are given in dialog units; this turns them into pixels
// with the dialog font's average character width and height, the way the
// dialog templates they come from were meant to be read.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);

  // The dialog font every window uses: a plain sans serif at 8 points.
  static QFont dialogFont();

  int x(int units) const;
  int y(int units) const;
  QRect rect(int x, int y, int width, int height) const;

 private:
  int baseX_;
  int baseY_;
};

}  // namespace vantrel
