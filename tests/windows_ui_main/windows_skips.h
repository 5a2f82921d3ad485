// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

// The window tests that are built for Windows but cannot pass there, or not
// under wine, each with its reason. A test named here is skipped with its
// reason before its fixture is set up, so that the run says what it left
// out; a name that matches no test is an error of the run, so that a
// renamed test is never skipped unseen.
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
    const std::string name = FullName(info);
    for (const Skip& skip : skips_) {
      if (skip.test == name && (!skip.applies || skip.applies())) {
        GTEST_SKIP_(skip.reason.c_str());
      }
    }
  }

  // The skips that name no test of `tests`, whatever the run's filter.
  std::vector<std::string> unknownIn(const ::testing::UnitTest& tests) const {
    std::set<std::string> names;
    for (int s = 0; s < tests.total_test_suite_count(); ++s) {
      const ::testing::TestSuite* suite = tests.GetTestSuite(s);
      for (int t = 0; t < suite->total_test_count(); ++t) {
        names.insert(FullName(*suite->GetTestInfo(t)));
      }
    }
    std::vector<std::string> unknown;
    for (const Skip& skip : skips_) {
      if (names.count(skip.test) == 0) {
        unknown.push_back(skip.test);
      }
    }
    return unknown;
  }

 private:
  static std::string FullName(const ::testing::TestInfo& info) {
    return std::string(info.test_suite_name()) + "." + info.name();
  }

  std::vector<Skip> skips_;
};
