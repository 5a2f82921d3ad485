// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "link/transfer_observer.h"

namespace vantrel {

// Notes what a transfer reports, in order: "Read eeprom 0..384" as a phase
// begins, "whole" or "short" as it ends; the positions go on a list of
// their own. `onProgress` runs after each position is noted, and `stop`
// answers the stop requests.
class RecordingObserver : public TransferObserver {
 public:
  void phaseBegan(const TransferPhase& phase) override {
    events.push_back(std::string(phase.status) + ' ' + std::to_string(phase.first) + ".." +
                     std::to_string(phase.end));
    phases.push_back(phase);
  }
  void progress(int position) override {
    positions.push_back(position);
    if (onProgress) {
      onProgress(position);
    }
  }
  void phaseEnded(bool whole) override { events.push_back(whole ? "whole" : "short"); }
  StopRequest stopRequest() override { return stop ? stop() : StopRequest::None; }

  std::vector<std::string> events;
  std::vector<TransferPhase> phases;
  std::vector<int> positions;
  std::function<void(int)> onProgress;
  std::function<StopRequest()> stop;
};

}  // namespace vantrel
