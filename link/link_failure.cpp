// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/link_failure.h"

#include <cctype>

namespace vantrel {

namespace {

std::string Counted(const char* what, const LinkFailure& failure) {
  return std::string(what) + std::to_string(failure.bytesMoved) + " of " +
         std::to_string(failure.bytesAsked) + (failure.bytesAsked == 1 ? " byte" : " bytes");
}

std::string Clause(const LinkFailure& failure) {
  switch (failure.fault) {
    case LinkFault::None:
      return {};
    case LinkFault::PortNotOpen:
      return "the port is not open";
    case LinkFault::LineNotSilent:
      return "the line does not fall silent";
    case LinkFault::NoAnswer:
      return "the timer did not answer the command";
    case LinkFault::WrongAnswer:
      return "the timer answered the command with another byte";
    case LinkFault::Stopped:
      return Counted("the timer stopped after ", failure);
    case LinkFault::SentTooMuch:
      return "the timer sent more than was asked";
    case LinkFault::NotSent:
      return Counted("the line took only ", failure);
    case LinkFault::HeldUp:
      return "this program was held up for over a second between two bytes; the timer gives up "
             "waiting after 1.5 s";
    case LinkFault::LineGone:
      return "the line went away";
  }
  return {};
}

std::string Shared(const LinkFailure& failure) {
  return failure.sharedWith.empty() ? std::string()
                                    : " while the port was shared with " + failure.sharedWith;
}

}  // namespace

std::string LinkFailure::reason() const {
  std::string text = Clause(*this);
  if (!systemReason.empty() && fault == LinkFault::LineGone) {
    text += " (" + systemReason + ")";
  }
  return text + Shared(*this);
}

std::string LinkFailure::sentence() const {
  // A message box has the command in its title already.
  std::string text = fault == LinkFault::NoAnswer ? "the timer did not answer" : Clause(*this);
  if (text.empty()) {
    return text;
  }
  text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
  return text + Shared(*this) + ".";
}

}  // namespace vantrel
