// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "link/serial_port.h"
#include "sim/simulated_timer.h"
#include "tests/open_descriptors.h"

namespace vantrel {

// A simulated timer on a fresh pseudo-terminal and a port to reach it. Every
// test must leave the port closed and no descriptor behind.
class TimerLinkTest : public ::testing::Test {
 protected:
  static constexpr auto Bound = std::chrono::milliseconds(5000);

  // The timer gives a frame up after `byteTimeout` without a byte: sooner
  // than the real timer by default, so that tests of other things need not
  // wait out its 1.5 s; a test of how the program waits for the timer gives
  // it the real timer's wait.
  explicit TimerLinkTest(std::chrono::milliseconds byteTimeout = std::chrono::milliseconds(300))
      : timer_({.byteTimeout = byteTimeout}) {}

  void SetUp() override {
    ASSERT_TRUE(timer_.started()) << timer_.failure();
    descriptors_ = OpenDescriptors();
  }

  void TearDown() override {
    EXPECT_FALSE(port_.isOpen());
    EXPECT_EQ(DescriptorsOpenedSince(descriptors_), std::vector<std::string>{});
  }

  // One whole exchange as the program makes it: open, talk, close.
  template <typename Talk>
  auto exchange(Talk&& talk) {
    const PortOpenOutcome opened = port_.open(timer_.devicePath());
    EXPECT_TRUE(opened.opened) << opened.reason;
    auto result = talk(port_);
    port_.close();
    return result;
  }

  // The timer hangs up on its own thread, a moment after the program has
  // seen the line go.
  bool lineGone() {
    return timer_.waitFor([this] { return timer_.lineClosed(); }, Bound);
  }

  // The timer's record of the n-th exchange (from 1), once it has one.
  SimulatedExchange recorded(std::size_t n) {
    EXPECT_TRUE(timer_.waitForExchanges(n, Bound));
    const auto all = timer_.exchanges();
    return all.size() >= n ? all[n - 1] : SimulatedExchange{};
  }

  // Exactly `count` exchanges: the timer has taken in all the program sent,
  // and no further one follows within a short while.
  bool onlyExchanges(std::size_t count) {
    return timer_.waitForExchanges(count, Bound) && timer_.waitUntilIdle(Bound) &&
           !timer_.waitForExchanges(count + 1, std::chrono::milliseconds(300));
  }

  SimulatedTimer timer_;
  SerialPort port_;
  DescriptorTable descriptors_;
};

}  // namespace vantrel
