// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tool_context.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <system_error>

#include "cli/progress_bar.h"
#include "cli/stop_signals.h"
#include "config/image_file.h"
#include "config/temporary_file.h"
#include "link/block_writes.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

std::string NotAFile(const fs::file_status& status) {
  switch (status.type()) {
    case fs::file_type::directory:
      return "it is a folder, not a file";
    case fs::file_type::fifo:
      return "it is a named pipe, not a file";
    case fs::file_type::character:
    case fs::file_type::block:
      return "it is a device, not a file";
    case fs::file_type::socket:
      return "it is a socket, not a file";
    default:
      return "it is not a plain file";
  }
}

// Every byte of a transfer passes here; a stop closes the port, and the
// transfer ends at its next step on the line.
TransferProgress StoppingAt(SerialPort& port, const TransferProgress& progress) {
  return [&port, progress](int address) {
    if (progress) {
      progress(address);
    }
    if (StopSignals::caught() != 0) {
      port.close();
    }
  };
}

TransferResult WithProgress(std::ostream& err, bool showProgress, const char* status,
                            ImageBlock block,
                            const std::function<TransferResult(const TransferProgress&)>& run) {
  std::optional<ProgressBar> bar;
  if (showProgress) {
    bar.emplace(err, status, block.start, block.end());
    return run([&](int address) { bar->show(address); });
  }
  return run({});
}

}  // namespace

ToolContext::ToolContext(std::ostream& out, std::ostream& err, bool showProgress)
    : out_(out), err_(err), showProgress_(showProgress) {}

int ToolContext::loadImage(TimerImage& image, const std::string& fileName, int notOpened,
                           std::uintmax_t& size) {
  std::error_code error;
  const fs::file_status status = fs::status(fileName, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    err_ << "Cannot open " << fileName << ": " << NotAFile(status) << '\n';
    return Exit::UsageError;
  }
  const FileOutcome outcome = ReadImageFile(image, fileName);
  if (!outcome.done()) {
    err_ << (outcome.status == FileStatus::NotOpened ? "Cannot open " : "Cannot read ") << fileName;
    if (!outcome.reason.empty()) {
      err_ << ": " << outcome.reason;
    }
    err_ << '\n';
    return notOpened;
  }
  size = fs::file_size(fileName, error);
  if (error) {
    size = outcome.bytesRead;
  }
  return Exit::Success;
}

// The same questions the save asks, asked before the timer is read, so
// that a read is never lost for want of a place to keep it.
bool ToolContext::canWrite(const std::string& fileName) {
  std::error_code error;
  const fs::path named(fileName);
  const fs::path target = fs::is_symlink(named, error) ? fs::weakly_canonical(named, error) : named;
  const fs::file_status status = fs::status(target, error);
  std::string reason;
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    reason = NotAFile(status);
  } else if (fs::exists(status) &&
             !std::fstream(target, std::ios::in | std::ios::out | std::ios::binary).is_open()) {
    reason = "Permission denied";
  } else {
    const TemporaryFile probe(target.parent_path());
    reason = probe.isOpen() ? "" : probe.reason();
  }
  if (!reason.empty()) {
    err_ << "Cannot write " << fileName << ": " << reason << "; the timer was not read\n";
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
    err_ << " (" << SerialPort::DeviceName(portName) << ": " << outcome.reason << ")";
  }
  err_ << '\n';
  if (!outcome.advice.empty()) {
    err_ << "Hint: " << outcome.advice << '\n';
  }
  return false;
}

TransferResult ToolContext::readTimer(SerialPort& port, TimerImage& image, const char* status) {
  return WithProgress(err_, showProgress_, status, WholeImage,
                      [&](const TransferProgress& progress) {
                        return ReadBlock(port, image, WholeImage, StoppingAt(port, progress));
                      });
}

TransferResult ToolContext::writeBlocks(SerialPort& port, const TimerImage& image,
                                        const std::vector<ImageBlock>& blocks) {
  const int total = DataBytes(blocks);
  TransferResult result = TransferResult::Done;
  if (total > 0) {
    result =
        WithProgress(err_, showProgress_, "Write eeprom", {0, static_cast<std::uint16_t>(total)},
                     [&](const TransferProgress& progress) {
                       return WriteBlocks(port, image, blocks, StoppingAt(port, progress));
                     });
  }
  if (result == TransferResult::Done && StopSignals::caught() == 0) {
    err_ << total << (total == 1 ? " byte" : " bytes") << " written in " << blocks.size()
         << (blocks.size() == 1 ? " block\n" : " blocks\n");
  }
  return result;
}

int ToolContext::transferFailure(const char* text, const SerialPort& port) {
  const LinkFailure& failure = port.lastFailure();
  err_ << text << " (" << port.portName() << ": "
       << (failure.failed() ? failure.reason() : port.failureReason()) << ")\n";
  if (failure.fault == LinkFault::NoAnswer) {
    err_ << "Hint: " << NoAnswerAdvice(port.portName(), presentPorts()) << '\n';
  }
  return Exit::Failure;
}

int ToolContext::stopped(const std::string& timerHolds) {
  const int signal = StopSignals::caught();
  err_ << "Stopped by " << StopSignals::Name(signal) << ": " << timerHolds << '\n';
  return StopSignals::ExitStatus(signal);
}

int ToolContext::listDifference(const ImageDifference& difference) {
  for (const FieldDifference& field : difference.fields()) {
    out_ << field.name << ": " << field.listed[0] << ", " << field.listed[1] << '\n';
  }
  return difference.empty() ? Exit::Same : Exit::Different;
}

}  // namespace vantrel
