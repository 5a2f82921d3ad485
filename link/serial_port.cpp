// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/serial_port.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "link/precise_sleep.h"

namespace vantrel {

bool SerialPort::DrainInput() {
  const int quiet = settleNeeded_ ? SettleAfterFailureMilliseconds : DrainReadTimeoutConstant;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(quiet + DrainBoundMilliseconds);
  for (int discarded = 0; discarded < DrainBoundBytes; ++discarded) {
    setReadTimeoutConstant(settleNeeded_ ? SettleAfterFailureMilliseconds : quietStillNeeded());
    if (!readByte()) {
      settleNeeded_ = false;
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      break;
    }
  }
  failureReason_ = "the line does not fall silent";
  return false;
}

// Quiet that has passed since the last byte counts: nothing waiting to be
// read means nothing came since. The settle after a failure does not count
// it, as it waits for the timer to give up a frame it is still receiving.
int SerialPort::quietStillNeeded() const {
  const auto silent = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - lastHeard_);
  return static_cast<int>(std::max<long long>(DrainReadTimeoutConstant - silent.count(), 0));
}

void SerialPort::waitForWriteHold() const {
  SleepPreciselyUntil(writesHeldUntil_);
}

// The echo cannot have come before the command went: the frame's time runs
// from there, as no reading taken after the echo could tell how long this
// program was stopped on its way back from the read.
void SerialPort::beginFrame() {
  frameByteSentAt_ = lastHandedOver_;
}

std::optional<std::chrono::milliseconds> SerialPort::frameTimeLeft(LineClock::Duration now) const {
  if (!frameByteSentAt_) {
    return std::nullopt;
  }
  return std::chrono::milliseconds(FrameGapBoundMilliseconds) -
         std::chrono::ceil<std::chrono::milliseconds>(now - *frameByteSentAt_);
}

// The reading taken before the bytes were handed over, not one after: a
// program stopped on its way back from the write would take the time of
// its return for the time the bytes went.
void SerialPort::bytesHandedOver(LineClock::Duration lookedAt) {
  lastHandedOver_ = lookedAt;
  if (frameByteSentAt_) {
    frameByteSentAt_ = lookedAt;
  }
}

bool SerialPort::failHeldUp() {
  failureReason_ = "held up between two bytes";
  heldUp_ = true;
  abandonFrame();
  return false;
}

void SerialPort::abandonFrame() {
  if (!frameByteSentAt_) {
    return;
  }
  const auto timerGivesUp = std::chrono::milliseconds(SettleAfterFailureMilliseconds) -
                            (LineClock::now() - *frameByteSentAt_);
  if (timerGivesUp > LineClock::Duration::zero()) {
    writesHeldUntil_ =
        std::max(writesHeldUntil_,
                 std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(timerGivesUp));
  }
  endFrame();
}

PortOpenOutcome SerialPort::Failed(const std::string& portName, PortOpenFault fault,
                                   std::string reason) {
  PortOpenOutcome outcome{false, std::move(reason), {}, fault};
  outcome.advice = OpenFailureAdvice(portName, fault, SystemView::Live(), PresentPorts());
  return outcome;
}

void SerialPort::noteFailure(const LinkFailure& failure) {
  lastFailure_ = failure;
  // Exclusive as the port is, root passes the flag by and a program that
  // opened it before us was never asked: what it takes or sends is lost to
  // the exchange, which is then no fault of the timer's alone.
  if (failure.failed() && failure.fault != LinkFault::PortNotOpen) {
    lastFailure_.sharedWith = ProgramsSharing(portName_, SystemView::Live());
  }
  // Where no read or write failed, the words of the last one that did would
  // tell of something else.
  if (failure.fault == LinkFault::WrongAnswer || failure.fault == LinkFault::SentTooMuch ||
      failure.fault == LinkFault::LineNotSilent) {
    failureReason_ = lastFailure_.reason();
  }
  // Only a line that went away cannot leave the timer waiting in the middle
  // of an exchange; after anything else it may still be.
  settleNeeded_ = failure.failed() && failure.fault != LinkFault::LineGone &&
                  failure.fault != LinkFault::PortNotOpen;
}

}  // namespace vantrel
