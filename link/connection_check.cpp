// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/connection_check.h"

#include <optional>

#include "config/printable_text.h"
#include "link/image_transfer.h"

namespace vantrel {

namespace {

// Times a one-byte read to learn whether the timer answers, and words a good answer for the user.
constexpr ImageBlock FirstByte{0, 1};

}  // namespace

ConnectionCheck CheckConnection(SerialPort& port) {
  using Clock = std::chrono::steady_clock;
  TimerImage scratch;
  const auto start = Clock::now();
  std::optional<Clock::time_point> answeredAt;
  const TransferResult result =
      ReadBlock(port, scratch, FirstByte, [&](int) { answeredAt = Clock::now(); });
  ConnectionCheck check;
  // The byte can arrive and the read still fail, when another byte follows it: took is then set
  // while answered stays false.
  check.answered = result == TransferResult::Done && answeredAt.has_value();
  if (answeredAt) {
    check.took = std::chrono::duration_cast<std::chrono::milliseconds>(*answeredAt - start);
  }
  return check;
}

MessageText AnsweredText(const std::string& portName, std::chrono::milliseconds took,
                         const std::vector<PortEntry>& ports) {
  const PortEntry* entry = FindPort(ports, portName);
  return MessageText(
      VANTREL_TEXT("The timer answered on %1 in %2 ms."),
      {entry ? entry->brief() : PrintableText(portName), std::to_string(took.count())});
}

}  // namespace vantrel
