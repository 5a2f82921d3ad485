// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

// The window tests that are built for Windows but cannot pass there, or not
// under wine, each with its reason. A test named here is skipped with its
// reason before its body runs, so that the run says what it left out; a
// name that matches no test fails the run, so that a renamed test is never
// skipped unseen.
class WindowsSkips : public ::testing::EmptyTestEventListener {
 public:
  struct Skip {
    std::string test;  // "Suite.Name"
    std::string reason;
    // Skips only where this holds; always when empty.
    std::function<bool()> applies;
  };

  explicit WindowsSkips(std::vector<Skip> skips) : skips_(std::move(skips)) {}

  void OnTestStart(const ::testing::TestInfo& info) override {
    const std::string name = std::string(info.test_suite_name()) + "." + info.name();
    for (const Skip& skip : skips_) {
      if (skip.test == name) {
        met_.insert(name);
        if (!skip.applies || skip.applies()) {
          GTEST_SKIP_(skip.reason.c_str());
        }
      }
    }
  }

  // The skips whose test does not exist; a filtered run names none.
  std::vector<std::string> unmatched() const {
    std::vector<std::string> names;
    for (const Skip& skip : skips_) {
      if (met_.count(skip.test) == 0) {
        names.push_back(skip.test);
      }
    }
    return names;
  }

 private:
  std::vector<Skip> skips_;
  std::set<std::string> met_;
};
