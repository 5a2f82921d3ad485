// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

namespace vantrel {

// The simulated timers these tests talk to run outside the test program (a
// Windows program cannot start one), each behind a COM port of its own. The
// environment names the port of each kind of timer:
//   VANTREL_TIMER_PORT           a timer that answers as it should
//   VANTREL_TIMER_PORT_ABOVE_9   the same timer behind a port numbered above 9
//   VANTREL_SILENT_TIMER_PORT    a timer that never echoes a command
//   VANTREL_LATE_TIMER_PORT      a timer that echoes 300 ms late
//   VANTREL_STOPPING_TIMER_PORT  a timer that falls silent after 100 read bytes
//   VANTREL_BREAKING_TIMER_PORTS timers whose line goes away after 10 data
//                                bytes, comma-separated: each serves one test
//   VANTREL_WINDOW_TIMER_PORT    a timer for the window tests, which keeps its
//                                memory in the file VANTREL_WINDOW_TIMER_MEMORY
// scripts/test-windows.sh starts them and sets these.
inline std::string TimerPort(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') {
    ADD_FAILURE() << variable << " names no COM port with a simulated timer behind it";
    return "VantrelNoTimerPort";
  }
  return value;
}

// The next unused timer whose line goes away: once gone, it stays gone.
inline std::string BreakingTimerPort() {
  static std::istringstream ports(TimerPort("VANTREL_BREAKING_TIMER_PORTS"));
  std::string port;
  if (!std::getline(ports, port, ',')) {
    ADD_FAILURE() << "every timer in VANTREL_BREAKING_TIMER_PORTS has been used up";
  }
  return port;
}

inline constexpr int LateEchoMilliseconds = 300;
inline constexpr int StopAfterDataBytes = 100;
inline constexpr int CloseAfterDataBytes = 10;

// Wine lends its own serial emulation; a few things only Windows shows.
inline bool RunningUnderWine() {
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// A scratch folder of the test's own.
class ScratchFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vantrel-windows-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
  }

  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::filesystem::path dir_;
};

}  // namespace vantrel
