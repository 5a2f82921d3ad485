// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/transfer_failure.h"

#include <QCoreApplication>

#include "link/port_diagnosis.h"
#include "ui/services/outside_text.h"
#include "ui/services/translated_text.h"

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

QString linkSentence(const LinkFailure& failure) {
  return translatedText(failure.sentence());
}

// A line that went away says so whatever step it broke; past that, the step
// tells what the timer did, in the words the link has for it, and the
// system's own words follow any cause other than a timer that fell silent.
QString reasonAlone(const TransferFailure& failure) {
  if (failure.result != TransferResult::Done && failure.link.failed()) {
    return linkSentence(failure.link);
  }
  if (failure.portReason == LineHungUp) {
    return linkSentence(LinkFailure(LinkFault::LineGone));
  }
  switch (failure.result) {
    case TransferResult::Done:
      return {};
    case TransferResult::EchoFailed:
      return linkSentence(LinkFailure(LinkFault::NoAnswer));
    case TransferResult::DataFailed:
      break;
  }
  QString reason =
      linkSentence(LinkFailure(LinkFault::Stopped, failure.bytesMoved, failure.bytesAsked));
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

QString nothingWritten() {
  return QCoreApplication::translate("vantrel::TransferFailure",
                                     "Nothing was written to the timer.");
}

QString howFarWritten(int written, int total, bool changedOnly) {
  if (written == 0) {
    return nothingWritten();
  }
  const QString text =
      changedOnly ? QCoreApplication::translate("vantrel::TransferFailure",
                                                "The timer is now partly written: %1 of the %2 "
                                                "changed bytes went out; the rest was not sent.",
                                                nullptr, total)
                  : QCoreApplication::translate("vantrel::TransferFailure",
                                                "The timer is now partly written: %1 of the %2 "
                                                "bytes went out; the rest was not sent.",
                                                nullptr, total);
  return text.arg(written).arg(total);
}

QString onPort(const std::string& portName, const QString& text) {
  //: A port's name, then what happened on it.
  return QCoreApplication::translate("vantrel::TransferFailure", "%1: %2")
      .arg(outsideText(portName), text);
}

QString transferFailureReason(const TransferFailure& failure) {
  QString reason = reasonAlone(failure);
  if (reason.isEmpty() || failure.portName.empty()) {
    return reason;
  }
  reason = onPort(failure.portName, reason);
  if (noAnswer(failure)) {
    reason += '\n' + translatedText(NoAnswerAdvice(failure.portName, PresentPorts()));
  }
  return reason;
}

}  // namespace vantrel
