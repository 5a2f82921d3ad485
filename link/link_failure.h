// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

#include "config/message_text.h"

namespace vantrel {

// Why an exchange with the timer did not count.
enum class LinkFault {
  None,
  PortNotOpen,
  LineNotSilent,  // bytes kept coming when the line should have been quiet
  NoAnswer,       // no echo within the reply time-out
  WrongAnswer,    // another byte came instead of the echo
  Stopped,        // the timer fell silent before the last byte of a read
  SentTooMuch,    // more bytes came than were asked: the timer is out of step
  NotSent,        // the line did not take a byte within the write time-out
  HeldUp,         // so long since the frame's last byte that the next was not sent
  LineGone,       // the device failed or hung up
};

// The last failure on a port, with what the windows and the command-line
// tool need to say it: the bytes that moved before it and the system's words.
struct LinkFailure {
  LinkFailure() = default;
  explicit LinkFailure(LinkFault fault, int bytesMoved = 0, int bytesAsked = 0,
                       std::string systemReason = {})
      : fault(fault),
        bytesMoved(bytesMoved),
        bytesAsked(bytesAsked),
        systemReason(std::move(systemReason)) {}

  LinkFault fault = LinkFault::None;
  int bytesMoved = 0;
  int bytesAsked = 0;
  std::string systemReason;  // e.g. "Input/output error"; empty when there is none
  // The other programs that had the port open, e.g. "cat (pid 4242)": the
  // bytes that went astray may have gone to them.
  std::string sharedWith;

  bool failed() const { return fault != LinkFault::None; }
  // A clause for a line of text: "the timer stopped after 100 of 384 bytes",
  // and " while the port was shared with cat (pid 4242)" where it was.
  std::string reason() const;
  // A sentence for a message box: "The timer stopped after 100 of 384 bytes."
  MessageText sentence() const;
};

}  // namespace vantrel
