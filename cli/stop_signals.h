// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>
#include <string>

namespace vantrel {

// While it lives, Ctrl-C, a kill and a closed terminal (SIGINT, SIGTERM,
// SIGHUP) no longer end the program on the spot: they are noted, and the
// command ends the exchange after the current byte, releases the port and
// says what the timer holds. Only one lives at a time.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that came, 0 while none did.
  static int caught();
  // "SIGINT" and the like.
  static std::string Name(int signal);
  // As a shell reports a program that a signal ended: 130 for SIGINT.
  static int ExitStatus(int signal) { return 128 + signal; }

 private:
  static constexpr int Count = 3;
  static const int Signals[Count];
#ifdef _WIN32
  using Handler = void (*)(int);
  Handler previous_[Count]{};
#else
  struct sigaction previous_[Count] {};
#endif
};

}  // namespace vantrel
