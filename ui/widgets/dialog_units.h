// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

namespace vantrel {

// The window layouts are given in dialog units; this turns them into pixels
// with the dialog font's average character width and height, the way the
// dialog templates they come from were meant to be read. A text may still
// need more room in a given font (or language) than its template gives it:
// a column can then be widened, and everything right of it moves over.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);

  // The dialog font every window uses: a plain sans serif at 8 points.
  static QFont dialogFont();

  int x(int units) const;
  int y(int units) const;
  // A rectangle of the layout, with the widened columns: an edge at or
  // right of a widening moves right by it.
  QRect rect(int x, int y, int width, int height) const;

  // The dialog units a text takes across in the font, rounded up; an '&'
  // that marks a letter takes none.
  int across(const QString& text) const;
  // The dialog units `pixels` take across, rounded up.
  int acrossPixels(int pixels) const;
  // Everything at or right of `x` moves right by `units` (none for 0 or
  // less); an edge stands where the layout puts it plus every widening at
  // or left of it. Widening the same place again keeps the larger.
  void widenAt(int x, int units);
  // The dialog units a control at `x` that needs `pixels` across runs past
  // `limit`, or 0 where it does not.
  int overrun(int x, int pixels, int limit) const;
  // Where the layout's horizontal position `x` ends up, in dialog units.
  int widened(int x) const;

 private:
  struct Widening {
    int at;
    int units;
  };

  QFont font_;
  int baseX_;
  int baseY_;
  std::vector<Widening> widenings_;
};

}  // namespace vantrel
