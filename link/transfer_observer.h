// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantrel {

// The phases a transfer goes through, each one block read or a run of
// blocks written.
enum class TransferStep { Read, Write, Verify };

// One phase, as the user follows it: its status text (marked with
// VANTREL_TEXT, for the windows to translate) and the positions its
// progress runs over, from `first` up to `end`. A read counts the image
// addresses it covers; a write counts its bytes over all its blocks, from 0.
struct TransferPhase {
  TransferStep step = TransferStep::Read;
  const char* status = "";
  int first = 0;
  int end = 0;
  int blocks = 1;
};

// How soon a stop that was asked for can be taken.
enum class StopRequest {
  None,
  // Once the block under way is whole: the timer cannot be told to drop a
  // write frame, and one left open would store the next command's bytes.
  AfterBlock,
  // At once, even inside a write, which then leaves the timer waiting.
  AtOnce,
};

// What the windows and the command-line tool follow of a transfer while it
// runs on their thread. Every call comes between two bytes; none may talk
// to the timer.
class TransferObserver {
 public:
  virtual ~TransferObserver() = default;

  // The timer answered the phase's first command: its bytes begin to move.
  virtual void phaseBegan(const TransferPhase& phase) { static_cast<void>(phase); }
  // After each byte: the position after it, so that the last byte of a
  // phase reaches its end.
  virtual void progress(int position) { static_cast<void>(position); }
  // A phase that began is over, whole or not; `whole` when every byte of it
  // moved.
  virtual void phaseEnded(bool whole) { static_cast<void>(whole); }
  // Asked after each byte and before each block and phase.
  virtual StopRequest stopRequest() { return StopRequest::None; }
};

}  // namespace vantrel
