// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <vector>

namespace vantrel {

// The colours and borders of every window: the desktop's own, or one of the
// program's, of which High contrast is made for a screen in the sun.
class Look {
  Q_DECLARE_TR_FUNCTIONS(vantrel::Look)

 public:
  enum class Kind { System, Light, Dark, HighContrast };

  // Every look, in the order the settings window offers them.
  static const std::vector<Kind>& all();
  // The look's name in the settings window, translated.
  static QString title(Kind kind);
  // As the stored setting keeps it; a stored value that names no look is
  // the desktop's.
  static std::string stored(Kind kind);
  static Kind fromStored(const std::string& value);

  // Puts the look on the application and every open window at once.
  static void apply(Kind kind);
};

}  // namespace vantrel
