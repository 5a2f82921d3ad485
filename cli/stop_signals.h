// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>
#include <string>

namespace vantrel {

// While it lives, Ctrl-C, Ctrl-\, a kill and a closed terminal (SIGINT,
// SIGQUIT, SIGTERM, SIGHUP) no longer end the program on the spot: they are
// noted, and the command ends the exchange at the next point where the
// timer is left waiting for nothing, releases the port (with its exclusive
// flag) and says what the timer holds. Only one lives at a time.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The first signal that came, 0 while none did.
  static int caught();
  // How many came: a second one asks to stop even inside a write.
  static int count();
  // "SIGINT" and the like.
  static std::string Name(int signal);
  // As a shell reports a program that a signal ended: 130 for SIGINT.
  static int ExitStatus(int signal) { return 128 + signal; }

 private:
#ifdef _WIN32
  static constexpr int Count = 3;
#else
  static constexpr int Count = 4;
#endif
  static const int Signals[Count];
#ifdef _WIN32
  using Handler = void (*)(int);
  Handler previous_[Count]{};
#else
  struct sigaction previous_[Count] {};
#endif
};

}  // namespace vantrel
