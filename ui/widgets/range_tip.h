// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vantrel {

// The tool tip of an edit: what it holds, its unit, its range and, where it
// is not 1, the step it moves in ("Tow delay, ms: 0 to 5,100 in steps of
// 20"). An empty unit or step is left out.
QString rangeTip(const QString& what, const QString& unit, const QString& from, const QString& to,
                 const QString& step = {});
QString rangeTip(const QString& what, const QString& unit, int from, int to, int step = 1);

}  // namespace vantrel
