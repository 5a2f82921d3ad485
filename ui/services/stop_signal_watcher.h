// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vantrel {

// Ctrl-C, Ctrl-\, a kill and a closed terminal (SIGINT, SIGQUIT, SIGTERM,
// SIGHUP) end the program as they always did, but never inside a block
// being written to the timer: it cannot be told to drop a write, and would
// take the next program's command for data. The signal only notes itself;
// the event loop then ends the program, and a write under way stops once
// its block is whole (see stopAsked()). One lives at a time, while the
// windows run. Windows sends a windowed program none of these signals, so
// there it watches nothing.
class StopSignalWatcher : public QObject {
  Q_OBJECT

 public:
  // `quit` ends the program with the status given (128 plus the signal).
  explicit StopSignalWatcher(std::function<void(int)> quit);
  ~StopSignalWatcher() override;
  StopSignalWatcher(const StopSignalWatcher&) = delete;
  StopSignalWatcher& operator=(const StopSignalWatcher&) = delete;

  // Whether a stop signal came: a write goes on to the end of its block
  // and writes no other.
  static bool stopAsked();
  // 128 plus the signal that came, 0 while none did.
  int exitStatus() const { return exitStatus_; }

 private:
  void takeSignal();

  std::function<void(int)> quit_;
  QSocketNotifier* notifier_ = nullptr;
  int exitStatus_ = 0;
};

}  // namespace vantrel
