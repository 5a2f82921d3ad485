// SPDX-License-Identifier: GPL-3.0-or-later
// A stop signal while the window programs the timer: the block under way
// is finished, and the program ends without a box.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

#include "message_box_answerer.h"
#include "program_with_backup_fixture.h"
#include "sim/simulated_timer.h"
#include "tests/port_is_free.h"
#include "ui/services/stop_signal_watcher.h"

using namespace vantrel;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// A kill while Program! writes the first of two blocks: that block is
// finished, the second never begun, the program is asked to end once, and
// no box is left for anyone to answer.
TEST_F(ProgramWithBackupTest, AStopSignalEndsTheProgramOnceTheBlockUnderWayIsWhole) {
  TimerImage held = wanted_;
  for (std::size_t i = 100; i < 160; ++i) {
    held.setByte(i, static_cast<std::uint8_t>(wanted_.byte(i) ^ 0x55));
  }
  for (std::size_t i = 300; i < 305; ++i) {
    held.setByte(i, static_cast<std::uint8_t>(wanted_.byte(i) ^ 0x55));
  }
  timer_.setEeprom(held);
  std::vector<int> quits;
  const StopSignalWatcher watcher([&](int status) { quits.push_back(status); });
  const std::size_t heard = timer_.receivedBytes().size();
  // The read for the backup sends 5 bytes, the write 5 before its data.
  std::thread killer([&] {
    if (timer_.waitFor([&] { return timer_.receivedBytes().size() >= heard + 10 + 10; }, 20s)) {
      ::kill(::getpid(), SIGTERM);
    }
  });
  program();
  killer.join();
  EXPECT_EQ(quits, std::vector<int>{128 + SIGTERM});
  EXPECT_EQ(boxes_.texts(), std::vector<QString>{});
  ASSERT_TRUE(timer_.waitUntilIdle(2s));
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    ASSERT_EQ(timer_.eeprom().byte(i), i < 300 ? wanted_.byte(i) : held.byte(i)) << i;
  }
  ASSERT_EQ(backups().size(), 1u);
  EXPECT_EQ(progressWindow(), nullptr);
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));
}

// Each of the signals that ask a program to stop: one left to its default
// would end the window at once, with no word and no settings kept.
TEST_F(ProgramWithBackupTest, EachStopSignalWithNoExchangeEndsTheProgramAtOnce) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    std::vector<int> quits;
    const StopSignalWatcher watcher([&](int status) { quits.push_back(status); });
    // Raised while left to its default, it would end the test program too.
    struct sigaction taken {};
    ::sigaction(signal, nullptr, &taken);
    ASSERT_NE(taken.sa_handler, SIG_DFL);
    ::raise(signal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !quits.empty(); }, 5000));
    EXPECT_EQ(quits, std::vector<int>{128 + signal});
  }
  EXPECT_TRUE(timer_.receivedBytes().empty());
}

}  // namespace
