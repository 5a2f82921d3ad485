// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantrel {

class MainWindow;

// "Copy data set...": the whole record of the page on show onto another
// page, for keeping variants of one trim. Only the window changes: nothing
// goes to the timer, Manual Config or not, until it is programmed.
class DataSetCopy {
 public:
  explicit DataSetCopy(MainWindow& window) : window_(window) {}

  // Asks for the page to copy onto, then asks before it replaces a page
  // that holds other values.
  void copyShownPage();
  // The same once the page to copy onto is chosen; true when the target
  // page holds the source's values afterwards, and is on show.
  bool copy(int source, int target);

 private:
  bool confirmReplace(int source, int target);

  MainWindow& window_;
};

}  // namespace vantrel
