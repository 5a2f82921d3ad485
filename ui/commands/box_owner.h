// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vantrel {

// The window a command's boxes and choosers open over. The commands are
// built before the window that shows them, which names itself here once it
// is built; commands run with no window open their boxes over none. A
// command keeps a reference to it, so that it follows the window named.
class BoxOwner {
 public:
  BoxOwner() = default;
  explicit BoxOwner(QWidget* window) : window_(window) {}
  BoxOwner(const BoxOwner&) = delete;
  BoxOwner& operator=(const BoxOwner&) = delete;

  void set(QWidget* window) { window_ = window; }
  // Reads as the window itself wherever a box or chooser takes one.
  operator QWidget*() const { return window_; }

 private:
  QWidget* window_ = nullptr;
};

}  // namespace vantrel
