// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/stop_signals.h"

namespace vantrel {

namespace {

// Notes stop signals instead of letting them end the program, and puts the earlier handlers back
// afterwards. The handler touches only these two sig_atomic_t values, and the commands poll them
// through caught() and count(). Each new guard clears both, so it starts without the signal of the
// last one.
volatile std::sig_atomic_t Caught = 0;
volatile std::sig_atomic_t Received = 0;

extern "C" void NoteSignal(int signal) {
  if (Caught == 0) {
    Caught = signal;
  }
  // Stops at 2, as callers only ask whether a second one came. SIGINT followed by SIGTERM leaves
  // Caught at SIGINT and Received at 2.
  if (Received < 2) {
    Received = Received + 1;
  }
}

}  // namespace

#ifdef _WIN32

const int StopSignals::Signals[Count] = {SIGINT, SIGTERM, SIGBREAK};

StopSignals::StopSignals() {
  Caught = 0;
  Received = 0;
  for (int i = 0; i < Count; ++i) {
    previous_[i] = std::signal(Signals[i], NoteSignal);
  }
}

StopSignals::~StopSignals() {
  for (int i = 0; i < Count; ++i) {
    std::signal(Signals[i], previous_[i]);
  }
}

#else

const int StopSignals::Signals[Count] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Without SA_RESTART, a wait on the line wakes up for the signal; the line
// code then waits on to its own deadline, which bounds the stop.
StopSignals::StopSignals() {
  Caught = 0;
  Received = 0;
  struct sigaction noting {};
  noting.sa_handler = NoteSignal;
  sigemptyset(&noting.sa_mask);
  for (int i = 0; i < Count; ++i) {
    sigaction(Signals[i], &noting, &previous_[i]);
  }
}

StopSignals::~StopSignals() {
  for (int i = 0; i < Count; ++i) {
    sigaction(Signals[i], &previous_[i], nullptr);
  }
}

#endif

// The value outlasts the guard and stays until the next one is constructed.
int StopSignals::caught() {
  return Caught;
}

int StopSignals::count() {
  return Received;
}

std::string StopSignals::Name(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
#ifdef _WIN32
    case SIGBREAK:
      return "SIGBREAK";
#else
    case SIGHUP:
      return "SIGHUP";
    case SIGQUIT:
      return "SIGQUIT";
#endif
    default:
      return "signal " + std::to_string(signal);
  }
}

}  // namespace vantrel
