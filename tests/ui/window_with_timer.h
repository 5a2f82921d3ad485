// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "sim/simulated_timer.h"

// The main window, up and active, with a simulated timer on its stored port.
class WindowWithTimer : public MainWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(timer_.started()) << timer_.failure();
    stored_.setPort(timer_.devicePath());
    start();
  }

  vantrel::SimulatedTimer timer_;
};
