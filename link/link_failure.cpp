// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/link_failure.h"

#include <vector>

namespace vantrel {

namespace {

// Puts a recorded link failure into words. One switch yields the bare clause; reason() hands it on
// for use inside a line of text, and sentence() makes it stand alone. Both return an empty string
// when there is no fault.
std::string Counted(const char* what, const LinkFailure& failure) {
  // The plural follows the bytes asked, not the bytes moved: "0 of 1 byte", but "1 of 384 bytes".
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

// The sentences of a fault for a message box, which has the command in its
// title already: alone, and while other programs shared the port. A port
// that is not open has no one to share it with. English tells one byte
// apart from several, which the translations' plural forms do as well.
struct FaultSentences {
  const char* alone = nullptr;
  const char* whileShared = nullptr;
  bool counted = false;  // %1 of %2 bytes
};

FaultSentences SentencesOf(LinkFault fault, bool oneByte) {
  switch (fault) {
    case LinkFault::None:
      return {};
    case LinkFault::PortNotOpen:
      return {VANTREL_TEXT("The port is not open.")};
    case LinkFault::LineNotSilent:
      return {VANTREL_TEXT("The line does not fall silent."),
              VANTREL_TEXT("The line does not fall silent while the port was shared with %1.")};
    case LinkFault::NoAnswer:
      return {VANTREL_TEXT("The timer did not answer."),
              VANTREL_TEXT("The timer did not answer while the port was shared with %1.")};
    case LinkFault::WrongAnswer:
      return {VANTREL_TEXT("The timer answered the command with another byte."),
              VANTREL_TEXT("The timer answered the command with another byte while the port was "
                           "shared with %1.")};
    case LinkFault::Stopped:
      return oneByte
                 ? FaultSentences{VANTREL_COUNTED_TEXT("The timer stopped after %1 of %2 byte."),
                                  VANTREL_COUNTED_TEXT("The timer stopped after %1 of %2 byte "
                                                       "while the port was shared with %3."),
                                  true}
                 : FaultSentences{VANTREL_COUNTED_TEXT("The timer stopped after %1 of %2 bytes."),
                                  VANTREL_COUNTED_TEXT("The timer stopped after %1 of %2 bytes "
                                                       "while the port was shared with %3."),
                                  true};
    case LinkFault::SentTooMuch:
      return {
          VANTREL_TEXT("The timer sent more than was asked."),
          VANTREL_TEXT("The timer sent more than was asked while the port was shared with %1.")};
    case LinkFault::NotSent:
      return oneByte
                 ? FaultSentences{VANTREL_COUNTED_TEXT("The line took only %1 of %2 byte."),
                                  VANTREL_COUNTED_TEXT("The line took only %1 of %2 byte while "
                                                       "the port was shared with %3."),
                                  true}
                 : FaultSentences{VANTREL_COUNTED_TEXT("The line took only %1 of %2 bytes."),
                                  VANTREL_COUNTED_TEXT("The line took only %1 of %2 bytes while "
                                                       "the port was shared with %3."),
                                  true};
    case LinkFault::HeldUp:
      return {
          VANTREL_TEXT("This program was held up for over a second between two bytes; the "
                       "timer gives up waiting after 1.5 s."),
          VANTREL_TEXT("This program was held up for over a second between two bytes; the "
                       "timer gives up waiting after 1.5 s while the port was shared with %1.")};
    case LinkFault::LineGone:
      return {VANTREL_TEXT("The line went away."),
              VANTREL_TEXT("The line went away while the port was shared with %1.")};
  }
  return {};
}

}  // namespace

std::string LinkFailure::reason() const {
  std::string text = Clause(*this);
  if (!systemReason.empty() && fault == LinkFault::LineGone) {
    text += " (" + systemReason + ")";
  }
  return text + Shared(*this);
}

MessageText LinkFailure::sentence() const {
  const FaultSentences texts = SentencesOf(fault, bytesAsked == 1);
  if (texts.alone == nullptr) {
    return {};
  }
  const bool shared = !sharedWith.empty() && texts.whileShared != nullptr;
  std::vector<std::string> values;
  if (texts.counted) {
    values = {std::to_string(bytesMoved), std::to_string(bytesAsked)};
  }
  if (shared) {
    values.push_back(sharedWith);
  }
  const char* text = shared ? texts.whileShared : texts.alone;
  return texts.counted ? MessageText::Counted(text, bytesAsked, std::move(values))
                       : MessageText(text, std::move(values));
}

}  // namespace vantrel
