// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QStringList>

#include "config/timer_image.h"

class QWidget;

namespace vantrel {

class ImageField;

// After a file or the timer brought a configuration, names in one notice
// every field the windows cannot show as it came: each control shows it
// brought into its range or onto a value it can hold (a flag byte of 5
// unticked, a go-to byte of 200 as no entry, a limit off the trackbars'
// grid at the grid point below), and the next save or Program! would write
// that, so the user must know of it.
class RangeNotice {
  Q_DECLARE_TR_FUNCTIONS(vantrel::RangeNotice)

 public:
  struct Brought {
    TimerImage image;   // every field as the windows show it
    QStringList named;  // "name before → shown", one a field brought
  };
  // The data sets first, then the shared settings, then the limits.
  static Brought bringIntoRange(const TimerImage& image);
  // A field's value as a notice or a control shows it.
  static QString shownValue(const ImageField& field, int stored);
  // Shows the notice over `window` when there is anything to name; true
  // when it did.
  static bool show(QWidget* window, const QStringList& fields);
};

}  // namespace vantrel
