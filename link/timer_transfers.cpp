// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/timer_transfers.h"

#include "link/block_writes.h"

namespace vantrel {

namespace {

TransferOutcome Stopped(TransferStep step) {
  return {TransferEnding::Stopped, step};
}

// One read block as a whole transfer of its own, or as its last phase.
TransferOutcome ReadPhase(SerialPort& port, TimerImage& image, ImageBlock block, TransferStep step,
                          TransferObserver& observer) {
  if (observer.stopRequest() != StopRequest::None) {
    return Stopped(step);
  }
  const BlockRead read = ReadBlock(port, image, block, step, observer);
  TransferEnding ending = TransferEnding::Done;
  if (read.stopped) {
    ending = TransferEnding::Stopped;
  } else if (read.result != TransferResult::Done) {
    ending = TransferEnding::Failed;
  }
  return {ending, step, read.result, read.bytesRead, block.length};
}

}  // namespace

TransferOutcome ReadOut(SerialPort& port, TimerImage& image, TransferObserver& observer,
                        TransferStep step) {
  return ReadPhase(port, image, WholeImage, step, observer);
}

TransferOutcome ReadLimits(SerialPort& port, TimerImage& image, TransferObserver& observer) {
  return ReadPhase(port, image, LimitsBlock, TransferStep::Read, observer);
}

TransferOutcome ProgramLimits(SerialPort& port, const TimerImage& image, TimerImage& readBack,
                              TransferObserver& observer) {
  const BlockWrites written = WriteBlocks(port, image, {LimitsBlock}, observer);
  if (written.stopped || written.result != TransferResult::Done) {
    return {written.stopped ? TransferEnding::Stopped : TransferEnding::Failed, TransferStep::Write,
            written.result, written.bytesWritten, LimitsBlock.length};
  }
  readBack = image;
  TransferOutcome verified = ReadPhase(port, readBack, LimitsBlock, TransferStep::Verify, observer);
  if (verified.done() && !ImageDifference(image, readBack).empty()) {
    verified.ending = TransferEnding::ReadBackDiffers;
  }
  return verified;
}

Comparison CompareWithTimer(SerialPort& port, const TimerImage& image, TransferObserver& observer,
                            std::string_view decimalMark) {
  Comparison comparison;
  comparison.timerHolds = image;
  comparison.outcome = ReadOut(port, comparison.timerHolds, observer);
  if (comparison.outcome.done()) {
    comparison.difference = ImageDifference(comparison.timerHolds, image, decimalMark);
  }
  return comparison;
}

}  // namespace vantrel
