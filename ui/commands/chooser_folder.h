// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vantrel {

// Where a file chooser opens: the folder of the file the window holds while
// it is there, else that of the file last chosen, else the nearest folder
// above them that is still there.
class ChooserFolder {
 public:
  // `held` is the file the window holds; empty for none, or when it is one
  // of the backups, whose folder is not offered.
  QString folder(const QString& held) const;
  void remember(const QString& chosen);

 private:
  QString lastFolder_;  // of the last file chosen
};

}  // namespace vantrel
