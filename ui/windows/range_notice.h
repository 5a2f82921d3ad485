// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace vantrel {

// After a file or the timer filled the window, names in one notice every
// edit that could not show its value as it came and had to bring it into its
// range or onto a value it can hold: the next save or Program! would write
// the new value, so the user must know of it.
class RangeNotice {
 public:
  // Each such edit of `window` and its pages, as "name before → shown".
  static QStringList broughtIntoRange(const QWidget& window);
  // Shows the notice when there is anything to name; true when it did.
  static bool show(QWidget& window);
  // The same for fields named by the window itself.
  static bool show(QWidget& window, const QStringList& fields);
};

}  // namespace vantrel
