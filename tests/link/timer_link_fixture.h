#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "link/serial_port.h"
#include "sim/simulated_timer.h"

namespace vantrel {

inline int OpenDescriptorCount() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

// A simulated timer on a fresh pseudo-terminal and a port to reach it. Every
// test must leave the port closed and no descriptor behind; the timer's own
// line counts one less once it has hung up.
class TimerLinkTest : public ::testing::Test {
 protected:
  static constexpr auto Bound = std::chrono::milliseconds(5000);

  void SetUp() override {
    ASSERT_TRUE(timer_.started()) << timer_.failure();
    descriptors_ = OpenDescriptorCount();
  }

  void TearDown() override {
    EXPECT_FALSE(port_.isOpen());
    EXPECT_EQ(OpenDescriptorCount(), descriptors_ - (timer_.lineClosed() ? 1 : 0));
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

  SimulatedTimer timer_{{.byteTimeout = std::chrono::milliseconds(300)}};
  SerialPort port_;
  int descriptors_ = 0;
};

}  // namespace vantrel
