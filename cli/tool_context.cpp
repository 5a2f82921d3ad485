// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tool_context.h"

#include <filesystem>
#include <system_error>

#include "cli/stop_signals.h"
#include "config/backup_store.h"
#include "config/image_file.h"
#include "config/plain_file.h"
#include "config/printable_text.h"
#include "config/write_file_atomically.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

// Replacing a backup would lose what the timer held, and the store would
// later prune the user's file; a link into the store counts as well.
bool IsKeptBackup(const std::string& fileName) {
  const BackupStore::Location location = BackupStore::DefaultLocation();
  if (location.folder.empty()) {
    return false;
  }
  const BackupStore store(location.folder);
  std::error_code error;
  // The name is tried as given and with its links resolved. weakly_canonical also takes a path
  // whose last parts do not exist yet, so a file still to be created can be checked.
  const fs::path resolved = fs::weakly_canonical(fileName, error);
  return store.holds(fileName) || (!error && store.holds(resolved));
}

}  // namespace

ToolContext::ToolContext(std::ostream& out, std::ostream& err, bool showProgress)
    : out_(out), err_(err), showProgress_(showProgress) {}

int ToolContext::loadImage(TimerImage& image, const std::string& fileName, int notOpened,
                           FileOutcome& read) {
  std::error_code error;
  const fs::file_status status = fs::status(fileName, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    err_ << "Cannot open " << PrintableText(fileName) << ": " << NotAPlainFile(status).english()
         << '\n';
    return Exit::UsageError;
  }
  read = ReadImageFile(image, fileName);
  if (!read.done()) {
    err_ << (read.status == FileStatus::NotOpened ? "Cannot open " : "Cannot read ")
         << PrintableText(fileName);
    if (!read.reason.empty()) {
      err_ << ": " << read.reason.english();
    }
    err_ << '\n';
    return notOpened;
  }
  return Exit::Success;
}

bool ToolContext::holdsWholeImage(const std::string& fileName, const FileOutcome& read,
                                  const char* verb) {
  if (read.bytesRead < TimerImage::Size) {
    err_ << PrintableText(fileName) << " holds " << read.bytesRead
         << (read.bytesRead == 1 ? " byte" : " bytes") << "; a configuration holds "
         << TimerImage::Size << "; nothing was " << verb << '\n';
    return false;
  }
  if (read.moreFollow) {
    err_ << PrintableText(fileName) << " holds more than " << TimerImage::Size
         << " bytes; only its first " << TimerImage::Size << " are " << verb << '\n';
  }
  return true;
}

// The same look the save takes, taken before the timer is read, so that a
// read is never lost for want of a place to keep it.
bool ToolContext::canWrite(const std::string& fileName) {
  std::error_code error;
  const fs::file_status status = fs::status(fileName, error);
  std::string reason;
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    reason = NotAPlainFile(status).english();
  } else if (IsKeptBackup(fileName)) {
    reason = "it is a backup of the timer's image; name a file of your own";
  } else if (const FileOutcome check = CheckFileWritable(fileName); !check.done()) {
    reason = check.reason.empty() ? "it cannot be written" : check.reason.english();
  }
  if (!reason.empty()) {
    err_ << "Cannot write " << PrintableText(fileName) << ": " << reason
         << "; the timer was not read\n";
  }
  return reason.empty();
}

bool ToolContext::openPort(SerialPort& port, const std::string& portName) {
  const PortOpenOutcome outcome = port.open(portName);
  if (outcome.opened) {
    return true;
  }
  err_ << "Port busy or not exist!";
  if (!outcome.reason.empty()) {
    err_ << " (" << PrintableText(SerialPort::DeviceName(portName)) << ": " << outcome.reason
         << ")";
  }
  err_ << '\n';
  if (!outcome.advice.empty()) {
    err_ << "Hint: " << outcome.advice.english() << '\n';
  }
  return false;
}

int ToolContext::transferFailure(const char* text, const SerialPort& port) {
  const LinkFailure& failure = port.lastFailure();
  err_ << text << " (" << PrintableText(port.portName()) << ": "
       << (failure.failed() ? failure.reason() : port.failureReason()) << ")\n";
  if (failure.fault == LinkFault::NoAnswer) {
    err_ << "Hint: " << NoAnswerAdvice(port.portName(), presentPorts()).english() << '\n';
  }
  return Exit::Failure;
}

// Call it only once caught() is nonzero, since the message and the status both come from that
// signal: SIGTERM, number 15, gives 143.
int ToolContext::stopped(const std::string& timerHolds) {
  const int signal = StopSignals::caught();
  err_ << "Stopped by " << StopSignals::Name(signal) << ": " << timerHolds << '\n';
  return StopSignals::ExitStatus(signal);
}

int ToolContext::listDifference(const ImageDifference& difference) {
  for (const FieldDifference& field : difference.fields()) {
    out_ << field.label << ": " << field.listed[0] << " -> " << field.listed[1] << " ["
         << field.name << "]\n";
  }
  return difference.empty() ? Exit::Same : Exit::Different;
}

}  // namespace vantrel
