// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/read_command.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "cli/replace_image_file.h"
#include "cli/stop_signals.h"
#include "config/file_history.h"
#include "config/printable_text.h"
#include "config/read_whole_file.h"
#include "link/timer_transfers.h"

namespace vantrel {

namespace {

constexpr const char* WithoutHistory = " (--no-history replaces it without keeping it)\n";

bool FileThere(const std::string& fileName) {
  std::error_code error;
  return std::filesystem::exists(fileName, error);
}

// Looked at before the timer is read, so that a read is not lost for want
// of a place to keep what FILE holds. Success, or the exit status after
// saying why: a FILE that cannot be kept is refused as one that cannot be
// written is.
int CanKeepWhatItHolds(ToolContext& tool, const std::string& fileName,
                       const VersionStore::Location& history) {
  if (!FileThere(fileName)) {
    return Exit::Success;
  }
  std::vector<std::uint8_t> content;
  std::string problem;
  int status = Exit::Failure;
  if (history.folder.empty()) {
    problem = "there is no folder for earlier versions: " + history.problem.english();
  } else if (const FileOutcome read = ReadWholeFile(fileName, content); !read.done()) {
    problem = read.reason.english();
    status = Exit::UsageError;
  } else {
    return Exit::Success;
  }
  tool.err() << "Cannot keep what " << PrintableText(fileName)
             << " holds as an earlier version: " << problem << "; the timer was not read"
             << WithoutHistory;
  return status;
}

// What FILE holds just before it is replaced, which another program may
// have changed while the timer was read; nothing is kept when the image
// leaves it as it was.
bool KeepWhatItHolds(ToolContext& tool, const std::string& fileName, const TimerImage& image,
                     const VersionStore::Location& history) {
  if (!FileThere(fileName)) {
    return true;
  }
  std::vector<std::uint8_t> content;
  FileOutcome outcome = ReadWholeFile(fileName, content);
  const std::vector<std::uint8_t> replacing(image.bytes().begin(), image.bytes().end());
  if (outcome.done() && content == replacing) {
    return true;
  }
  VersionStore::Kept kept;
  if (outcome.done() && history.folder.empty()) {
    // A file that came while the timer was read: no relative folder stands in.
    outcome = {FileStatus::Failed,
               MessageText::Verbatim("there is no folder for earlier versions: " +
                                     history.problem.english())};
  } else if (outcome.done()) {
    outcome =
        FileHistory(history.folder).keep(fileName, content, std::chrono::system_clock::now(), kept);
  }
  if (!outcome.done()) {
    const std::string where = history.folder.empty() ? "" : " in " + PrintablePath(history.folder);
    tool.err() << "Cannot keep what " << PrintableText(fileName) << " holds as an earlier version"
               << where << ": " << outcome.reason.english() << "; " << PrintableText(fileName)
               << " was not replaced" << WithoutHistory;
    return false;
  }
  tool.err() << "Earlier version: " << PrintablePath(kept.path) << '\n';
  return true;
}

}  // namespace

int ReadCommand(ToolContext& tool, const std::string& portName, const std::string& fileName,
                const ReadOptions& options) {
  const StopSignals stop;
  SerialPort port;
  if (!tool.openPort(port, portName)) {
    return Exit::Failure;
  }
  if (!tool.canWrite(fileName)) {
    return Exit::UsageError;
  }
  const VersionStore::Location history =
      options.history ? FileHistory::DefaultLocation() : VersionStore::Location{};
  if (options.history) {
    if (const int status = CanKeepWhatItHolds(tool, fileName, history); status != Exit::Success) {
      return status;
    }
  }
  TimerImage image;
  TransferReport report = tool.transferReport();
  const TransferOutcome read = ReadOut(port, image, report);
  port.close();
  if (StopSignals::caught() != 0) {
    return tool.stopped("the timer's image is as it was; " + PrintableText(fileName) +
                        " was not written");
  }
  if (!read.done()) {
    return tool.transferFailure("Read Error", port);
  }
  if (options.history && !KeepWhatItHolds(tool, fileName, image, history)) {
    return Exit::Failure;
  }
  const FileOutcome saved = ReplaceImageFile(image, fileName);
  if (!saved.done()) {
    tool.err() << "Cannot write " << PrintableText(fileName) << ": " << saved.reason.english()
               << '\n';
    return Exit::Failure;
  }
  tool.noteDone(PrintableText(fileName) + " was written with the timer's image");
  tool.out() << "Readout compleeted\n";
  return Exit::Success;
}

}  // namespace vantrel
