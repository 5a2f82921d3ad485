// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

namespace vantrel {

// A one-line bar for a terminal, redrawn in place as the positions from
// `first` up to `end` pass.
class ProgressBar {
 public:
  ProgressBar(std::ostream& out, std::string status, int first, int end);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // `position` is the one after the byte that moved last.
  void show(int position);

 private:
  std::ostream& out_;
  std::string status_;
  int first_;
  int end_;
  int shownPercent_ = -1;
};

}  // namespace vantrel
