// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/program_image.h"

#include <vector>

#include "config/image_difference.h"
#include "link/block_writes.h"
#include "link/changed_blocks.h"
#include "link/timer_transfers.h"

namespace vantrel {

namespace {

bool StopAsked(TransferObserver& observer) {
  return observer.stopRequest() != StopRequest::None;
}

TransferOutcome Ended(TransferEnding ending, TransferStep step) {
  return {ending, step};
}

// The timer's image, and its backup; false once the outcome says why not.
bool ReadHeld(SerialPort& port, const ProgramSteps& steps, TransferObserver& observer,
              ProgramOutcome& programming) {
  TimerImage held;
  programming.outcome = ReadOut(port, held, observer);
  if (!programming.outcome.done()) {
    return false;
  }
  programming.held = held;
  if (StopAsked(observer)) {
    programming.outcome = Ended(TransferEnding::Stopped, TransferStep::Write);
    return false;
  }
  if (steps.keepBackup && !steps.keepBackup(held)) {
    programming.outcome = Ended(TransferEnding::BackupNotKept, TransferStep::Write);
    return false;
  }
  return true;
}

bool Choose(const TimerImage& wanted, const ProgramSteps& steps, ProgramOutcome& programming) {
  programming.chosen = wanted;
  if (!steps.choose || !programming.held || *programming.held == wanted) {
    return true;
  }
  const std::optional<TimerImage> chosen = steps.choose(*programming.held);
  if (!chosen) {
    programming.outcome = Ended(TransferEnding::NothingChosen, TransferStep::Write);
    return false;
  }
  programming.chosen = *chosen;
  return true;
}

void Write(SerialPort& port, const std::vector<ImageBlock>& blocks, TransferObserver& observer,
           ProgramOutcome& programming) {
  const BlockWrites written = WriteBlocks(port, programming.chosen, blocks, observer);
  TransferEnding ending = TransferEnding::Done;
  if (written.stopped) {
    ending = TransferEnding::Stopped;
  } else if (written.result != TransferResult::Done) {
    ending = TransferEnding::Failed;
  }
  programming.outcome = {ending, TransferStep::Write, written.result, written.bytesWritten,
                         DataBytes(blocks)};
}

void ReadBack(SerialPort& port, TransferObserver& observer, ProgramOutcome& programming) {
  TimerImage readBack;
  programming.outcome = ReadOut(port, readBack, observer, TransferStep::Verify);
  if (!programming.outcome.done()) {
    return;
  }
  programming.readBack = readBack;
  if (!ImageDifference(programming.chosen, readBack).empty()) {
    programming.outcome.ending = TransferEnding::ReadBackDiffers;
  }
}

}  // namespace

ProgramOutcome ProgramImage(SerialPort& port, const TimerImage& wanted, const ProgramSteps& steps,
                            TransferObserver& observer) {
  ProgramOutcome programming;
  if ((!steps.full || steps.keepBackup) && !ReadHeld(port, steps, observer, programming)) {
    return programming;
  }
  if (!Choose(wanted, steps, programming)) {
    return programming;
  }
  const std::vector<ImageBlock> blocks = steps.full
                                             ? std::vector<ImageBlock>{WholeImage}
                                             : ChangedBlocks(*programming.held, programming.chosen);
  programming.blocks = static_cast<int>(blocks.size());
  Write(port, blocks, observer, programming);
  if (programming.outcome.done() && steps.verify && !blocks.empty()) {
    ReadBack(port, observer, programming);
  }
  return programming;
}

}  // namespace vantrel
