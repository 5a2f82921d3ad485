// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <streambuf>
#include <string>

namespace vantrel {

// Standard output that remembers why it failed: a full disk or a closed
// pipe must not pass for a listing that was written. A line goes out as
// soon as it ends, so that it keeps its place among the error lines.
class CheckedOutput : public std::streambuf {
 public:
  explicit CheckedOutput(int descriptor) : descriptor_(descriptor) {}

  // 0 while every byte went out, else the error number of the first write
  // that failed; what comes after that is dropped.
  int failure() const { return failure_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  void writePending();

  int descriptor_;
  std::string pending_;
  int failure_ = 0;
};

}  // namespace vantrel
