// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "config/message_text.h"
#include "link/line_clock.h"
#include "link/link_failure.h"
#include "link/port_diagnosis.h"

#ifndef _WIN32
#include "link/exclusive_flag_keeper.h"
#endif

namespace vantrel {

struct PortOpenOutcome {
  bool opened = false;
  std::string reason;  // the system's words for a failed open, e.g. "Permission denied"
  MessageText advice;  // the usual fix, where there is one the user can apply
  PortOpenFault fault = PortOpenFault::None;
};

// The serial line to the timer. Every exchange opens it, talks and closes it
// again; nothing here retries or shows anything. Reads and writes move one
// byte (or one 2-byte field) per call and are bounded in time: a one-byte
// read waits at most the read constant plus 2 ms, a write at most 1000 ms.
class SerialPort {
 public:
  static constexpr int BaudRate = 9600;
  static constexpr int DefaultReadTimeoutConstant = 1000;
  static constexpr int ReadTimeoutMultiplier = 2;
  static constexpr int WriteTimeoutConstant = 1000;
  static constexpr int DrainReadTimeoutConstant = 10;
  // A line that is still talking after this much is not a timer waiting for
  // a command; the drain gives up rather than read forever.
  static constexpr int DrainBoundMilliseconds = 250;
  static constexpr int DrainBoundBytes = 1024;
  // A timer that lost part of an exchange still waits for the rest of its
  // frame, and takes the next command for it, until its own byte time-out
  // (about 1.5 s) has passed. After a failed exchange the line must stay
  // quiet this long before the next command, or the stale echo of the old
  // command would pass for the answer to the new one.
  static constexpr int SettleAfterFailureMilliseconds = 1600;
  // The same time-out makes the timer give a frame up when its next byte is
  // that late, and take what follows for commands: the image bytes of a
  // write would move servos, switch manual configuration off or start a
  // write elsewhere. No byte of a frame goes out later than this after the
  // byte before it.
  static constexpr int FrameGapBoundMilliseconds = 1000;

  SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;
  ~SerialPort();

  // "Com3" (any case) is /dev/ttyS2; a name with a '/' is a path as it
  // stands; any other name lives under /dev/. On Windows: "\\.\<name>".
  static std::string DeviceName(const std::string& portName);

  // Opens the port exclusively with the timer's line settings and the
  // read constant reset to 1000 ms. A handle still held is closed first. A
  // line whose last program died in an exchange is waited for until the
  // timer has given that exchange up.
  PortOpenOutcome open(const std::string& portName);
  // Gives the line back the settings open() found on it.
  void close();
  // The name the last open() was given, kept across close() for whoever
  // tells the user about the line.
  const std::string& portName() const { return portName_; }
  bool isOpen() const;

  void setReadTimeoutConstant(int milliseconds);
  int readTimeoutConstant() const { return readTimeoutConstant_; }

  std::optional<std::uint8_t> readByte();
  // False when not every byte went out: an error, the time-out, or a line
  // that has gone away.
  bool write(std::span<const std::uint8_t> bytes);

  // Throws away what is waiting on the line, such as a late echo of an
  // earlier exchange, until the line is quiet: for the drain constant since
  // the last byte heard (or the opening), or after a failed exchange for the
  // settle time from now. False when the line is still talking after the
  // bound.
  bool DrainInput();

  // The timer has answered a command and waits for the rest of its frame:
  // until endFrame() or the next open(), each byte written goes out within
  // the bound after the one before it (after the command, for the first), on
  // the line clock, so that a program stopped or a computer asleep counts,
  // and so does a write that waits for room on the line. A byte that cannot
  // is not sent, nor is any after it, and no write goes out before the
  // timer has given the frame up.
  void beginFrame();
  void endFrame() { frameByteSentAt_.reset(); }

  // The timer loses a byte that comes while it still stores the one before:
  // no write, of whatever exchange, goes out before this time.
  void holdWritesUntil(std::chrono::steady_clock::time_point until) { writesHeldUntil_ = until; }

  // The system's words for the last read or write that failed, or what the
  // timer did wrong when every read and write went through.
  const std::string& failureReason() const { return failureReason_; }
  // Whether the last read or write that failed ran out of time, rather than
  // meeting a line that failed or went away.
  bool timedOut() const { return timedOut_; }
  // Whether the last write failed because its byte would have come too late
  // after the byte before it in the frame.
  bool heldUp() const { return heldUp_; }

  // Why the last exchange on this port did not count, kept across close()
  // for whoever tells the user; cleared by open() and by each new command.
  const LinkFailure& lastFailure() const { return lastFailure_; }
  void noteFailure(const LinkFailure& failure);
  void clearFailure() { lastFailure_ = {}; }

 private:
  // A failed open, with the usual fix from what this machine tells.
  static PortOpenOutcome Failed(const std::string& portName, PortOpenFault fault,
                                std::string reason);

  // The line's settings as open() found them, in the system's own form.
  struct FoundSettings;

#ifdef _WIN32
  void* handle_ = nullptr;
#else
  int fd_ = -1;
  ExclusiveFlagKeeper keeper_;
#endif
  std::unique_ptr<FoundSettings> foundSettings_;
  std::string portName_;
  int readTimeoutConstant_ = DefaultReadTimeoutConstant;
  std::string failureReason_;
  bool timedOut_ = false;
  bool heldUp_ = false;
  LinkFailure lastFailure_;
  // Kept across close() and open(): the timer does not forget an exchange
  // because the program reopened the port.
  bool settleNeeded_ = false;
  std::chrono::steady_clock::time_point writesHeldUntil_;
  // The line has been silent since then, as far as anything waiting to be
  // read tells.
  std::chrono::steady_clock::time_point lastHeard_;
  // On the line clock, read before the last bytes that went out were handed
  // over: at the latest when they went. The frame's is none when no frame is
  // under way.
  LineClock::Duration lastHandedOver_{};
  std::optional<LineClock::Duration> frameByteSentAt_;

  int quietStillNeeded() const;
  void waitForWriteHold() const;
  // How long the next byte of the frame under way may still wait to go out,
  // as of `now` on the line clock; none outside a frame.
  std::optional<std::chrono::milliseconds> frameTimeLeft(LineClock::Duration now) const;
  // Some bytes went out of a write that began at `lookedAt`.
  void bytesHandedOver(LineClock::Duration lookedAt);
  // Marks the last write held up and leaves the frame.
  bool failHeldUp();
  // A frame left unfinished: the timer waits inside it until its own
  // time-out, and nothing of ours may reach it before then, from this
  // program or the next to open the port.
  void abandonFrame();
};

}  // namespace vantrel
