// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QPushButton;

namespace vantrel {

// Buttons placed in dialog units get the room their text needs where a
// language writes it longer than the layout's English: a button grows by
// what its caption lacks, the others keep their gaps to it, and the end of
// the row or the edge of the column that stands against the window's border
// stays where it is. A caption that fits changes nothing.
//
// `row` stands side by side from left to right; `keepRight` keeps its right
// end in place (and grows leftwards), otherwise its left end.
void fitRowToText(const QList<QPushButton*>& row, bool keepRight);
// `column` stands one above the other: every button as wide as the widest
// of them needs, `keepRight` as above.
void fitColumnToText(const QList<QPushButton*>& column, bool keepRight);

}  // namespace vantrel
