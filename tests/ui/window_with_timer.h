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
    // A fresh timer's alarm voltage (code 0) lies below what the window can
    // show; the tests that read it would all meet the notice that names it.
    vantrel::TimerImage showable = timer_.eeprom();
    showable.setWord(vantrel::ImageOffset::alarmVoltage, 772);
    timer_.setEeprom(showable);
    stored_.setPort(timer_.devicePath());
    start();
  }

  vantrel::SimulatedTimer timer_;
};
