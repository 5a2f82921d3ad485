// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/progress_bar.h"

#include <utility>

namespace vantrel {

namespace {

constexpr int BarWidth = 40;

}  // namespace

ProgressBar::ProgressBar(std::ostream& out, std::string status, int first, int end)
    : out_(out), status_(std::move(status)), first_(first), end_(end) {}

// The line ends with the transfer, whether or not it got to the last byte.
ProgressBar::~ProgressBar() {
  if (shownPercent_ >= 0) {
    out_ << '\n' << std::flush;
  }
}

void ProgressBar::show(int position) {
  const int total = end_ - first_;
  const int percent = total > 0 ? (position - first_) * 100 / total : 100;
  if (percent == shownPercent_) {
    return;
  }
  shownPercent_ = percent;
  const int filled = percent * BarWidth / 100;
  out_ << '\r' << status_ << " [" << std::string(static_cast<std::size_t>(filled), '#')
       << std::string(static_cast<std::size_t>(BarWidth - filled), '.') << "] " << percent << " %"
       << std::flush;
}

}  // namespace vantrel
