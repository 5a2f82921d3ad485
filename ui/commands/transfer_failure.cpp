// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/transfer_failure.h"

#include "link/port_diagnosis.h"
#include "ui/services/outside_text.h"

namespace vantrel {

namespace {

// The serial line's words for a line whose other end has gone.
constexpr const char* LineHungUp = "the line was hung up";
constexpr const char* TimedOut = "timed out";

QString systemWords(const std::string& reason) {
  QString words = QString::fromStdString(reason);
  if (!words.isEmpty()) {
    words[0] = words[0].toUpper();
    words += '.';
  }
  return words;
}

// A line that went away says so whatever step it broke; past that, the step
// tells what the timer did, and the system's own words follow any cause
// other than a timer that fell silent.
QString reasonAlone(const TransferFailure& failure) {
  if (failure.result != TransferResult::Done && failure.link.failed()) {
    return QString::fromStdString(failure.link.sentence());
  }
  if (failure.portReason == LineHungUp) {
    return "The line went away.";
  }
  switch (failure.result) {
    case TransferResult::Done:
      return {};
    case TransferResult::EchoFailed:
      return "The timer did not answer.";
    case TransferResult::DataFailed:
      break;
  }
  QString reason = QString("The timer stopped after %1 of %2 bytes.")
                       .arg(failure.bytesMoved)
                       .arg(failure.bytesAsked);
  if (!failure.portReason.empty() && failure.portReason != TimedOut) {
    reason += ' ' + systemWords(failure.portReason);
  }
  return reason;
}

bool noAnswer(const TransferFailure& failure) {
  return failure.link.failed() ? failure.link.fault == LinkFault::NoAnswer
                               : failure.result == TransferResult::EchoFailed;
}

}  // namespace

QString howFarWritten(int written, int total, bool changedOnly) {
  if (written == 0) {
    return NothingWritten;
  }
  return QString(changedOnly ? "The timer is now partly written: %1 of the %2 changed bytes went "
                               "out; the rest was not sent."
                             : "The timer is now partly written: %1 of the %2 bytes went out; the "
                               "rest was not sent.")
      .arg(written)
      .arg(total);
}

QString transferFailureReason(const TransferFailure& failure) {
  QString reason = reasonAlone(failure);
  if (reason.isEmpty() || failure.portName.empty()) {
    return reason;
  }
  reason = outsideText(failure.portName) + ": " + reason;
  if (noAnswer(failure)) {
    reason += '\n' + QString::fromStdString(NoAnswerAdvice(failure.portName, PresentPorts()));
  }
  return reason;
}

}  // namespace vantrel
