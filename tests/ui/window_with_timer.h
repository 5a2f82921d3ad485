// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "main_window_fixture.h"
#include "queued_events.h"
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

  // Every position frame the timer received, in order: stabilizer, wing,
  // rudder.
  std::vector<std::array<std::uint8_t, 3>> sent() const { return timer_.positionFrames(); }
  // Exactly `count` frames: once they are there, the timer has taken in all
  // that came and no further frame can follow. Steps typed into a grid cell
  // go out from the event loop, so it runs while waiting.
  bool sentCount(std::size_t count) const {
    return QTest::qWaitFor([&] { return sent().size() >= count; }, 5000) && quiet() &&
           sent().size() == count;
  }
  // Nothing more can arrive: a frame goes out on this thread, in the event
  // that asks for it or in one that event queued; once those have run, the
  // timer has taken in all that came.
  bool quiet() const {
    return runQueuedEvents(5000) &&
           QTest::qWaitFor([&] { return timer_.waitUntilIdle(std::chrono::milliseconds(0)); },
                           5000);
  }

  vantrel::SimulatedTimer timer_;
};
