// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/stop_signal_watcher.h"

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <csignal>
#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vantrel {

namespace {

std::atomic<bool> StopAsked{false};

#ifndef _WIN32

constexpr std::array StopSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// Shared by the whole process, as a signal handler has no object to reach; so only one watcher may
// live at a time.
int SignalPipe[2] = {-1, -1};
std::array<struct sigaction, StopSignals.size()> Previous{};

// Only what is safe in a handler: the event loop does the rest.
extern "C" void NoteStopSignal(int signal) {
  StopAsked.store(true);
  const auto number = static_cast<unsigned char>(signal);
  // The pipe does not block, so a full one drops the byte instead of hanging the handler.
  [[maybe_unused]] const auto written = ::write(SignalPipe[1], &number, 1);
}

#endif

}  // namespace

StopSignalWatcher::StopSignalWatcher(std::function<void(int)> quit) : quit_(std::move(quit)) {
  StopAsked.store(false);
#ifndef _WIN32
  // On failure no handler is installed and signals keep their former effect; the destructor knows
  // this case by the null notifier_.
  if (::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    return;
  }
  notifier_ = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &StopSignalWatcher::takeSignal);
  struct sigaction noting {};
  noting.sa_handler = NoteStopSignal;
  sigemptyset(&noting.sa_mask);
  // Interrupted system calls that can be restarted then resume instead of failing with EINTR.
  noting.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < StopSignals.size(); ++i) {
    sigaction(StopSignals[i], &noting, &Previous[i]);
  }
#endif
}

StopSignalWatcher::~StopSignalWatcher() {
  StopAsked.store(false);
#ifndef _WIN32
  if (notifier_ == nullptr) {
    return;
  }
  // Former handlers come back before the pipe closes, or a late signal would write to a closed or
  // reused descriptor.
  for (std::size_t i = 0; i < StopSignals.size(); ++i) {
    sigaction(StopSignals[i], &Previous[i], nullptr);
  }
  delete notifier_;
  ::close(SignalPipe[0]);
  ::close(SignalPipe[1]);
  SignalPipe[0] = SignalPipe[1] = -1;
#endif
}

bool StopSignalWatcher::stopAsked() {
  return StopAsked.load();
}

// Empties the pipe, but only the first signal calls quit_, with 128 plus its number: SIGINT, 2,
// gives 130. Later ones are read and dropped.
void StopSignalWatcher::takeSignal() {
#ifndef _WIN32
  unsigned char signal = 0;
  while (::read(SignalPipe[0], &signal, 1) == 1) {
    if (exitStatus_ == 0) {
      exitStatus_ = 128 + signal;
      quit_(exitStatus_);
    }
  }
#endif
}

}  // namespace vantrel
