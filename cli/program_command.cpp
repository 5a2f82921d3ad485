// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/program_command.h"

#include <chrono>
#include <filesystem>
#include <optional>

#include "cli/stop_signals.h"
#include "cli/verify_command.h"
#include "config/backup_store.h"
#include "config/printable_text.h"
#include "link/block_writes.h"
#include "link/changed_blocks.h"

namespace vantrel {

namespace {

constexpr const char* Unchanged = "the timer holds its previous image";
constexpr const char* PartlyWritten = "the timer holds a partly written image";
constexpr const char* NotReadBack = "the timer holds the new image, not read back";

bool Stopping() {
  return StopSignals::caught() != 0;
}

std::string StoppedWriting(const BlockWrites& written, int total) {
  if (written.result == TransferResult::Done && !written.stopped) {
    return NotReadBack;
  }
  if (written.bytesWritten == 0) {
    return Unchanged;
  }
  const std::string count =
      std::to_string(written.bytesWritten) + " of " + std::to_string(total) + " bytes written";
  if (written.result == TransferResult::Done) {
    return std::string(PartlyWritten) + " (" + count + ")";
  }
  return std::string(PartlyWritten) + " (" + count +
         ") and is waiting inside a write: switch the timer off and on before the next command";
}

// A failed write leaves the timer holding neither image: how far it came
// tells the user so.
std::string HowFarWritten(const BlockWrites& written, int total, bool full) {
  return "The timer holds a partly written image: " + std::to_string(written.bytesWritten) +
         " of the " + std::to_string(total) + (full ? " bytes" : " changed bytes") +
         " went out; the rest was not sent\n";
}

// Named after FILE, so that the backup tells which model it came before.
bool SaveBackup(ToolContext& tool, const TimerImage& image, const std::string& fileName,
                std::optional<std::filesystem::path>& saved) {
  const BackupStore::Location location = BackupStore::DefaultLocation();
  if (location.folder.empty()) {
    tool.err() << "No folder for the backup: " << location.problem
               << "; nothing was written (--no-backup programs without one)\n";
    return false;
  }
  VersionStore::Kept kept;
  const FileOutcome outcome =
      BackupStore(location.folder).save(image, fileName, std::chrono::system_clock::now(), kept);
  if (!outcome.done()) {
    tool.err() << "Cannot keep the backup in " << PrintablePath(location.folder) << ": "
               << outcome.reason << "; nothing was written (--no-backup programs without one)\n";
    return false;
  }
  saved = kept.path;
  tool.err() << "Backup: " << PrintablePath(kept.path)
             << (kept.alreadyKept ? " (the newest backup already held the timer's image)\n" : "\n");
  return true;
}

int ReadBackAndCompare(ToolContext& tool, SerialPort& port, const TimerImage& wanted) {
  TimerImage readBack;
  const TransferResult result = tool.readTimer(port, readBack, "Verify eeprom");
  if (Stopping()) {
    return tool.stopped(NotReadBack);
  }
  if (result != TransferResult::Done) {
    return tool.transferFailure("Read Error", port);
  }
  const ImageDifference difference(wanted, readBack);
  if (difference.empty()) {
    return Exit::Success;
  }
  tool.err() << "Verify Error\n";
  for (const FieldDifference& field : difference.fields()) {
    tool.err() << field.name << ": " << field.listed[0] << " written, " << field.listed[1]
               << " read\n";
  }
  return Exit::Failure;
}

// The timer's own image comes first: it is the backup, and it tells which
// bytes need writing at all. The read back afterwards is what proves the
// write, since nothing on the line checks the bytes.
int ProgramOnOpenPort(ToolContext& tool, SerialPort& port, const TimerImage& wanted,
                      const std::string& fileName, const ProgramOptions& options,
                      std::optional<std::filesystem::path>& backup) {
  std::optional<TimerImage> stored;
  if (!options.full || options.backup) {
    stored.emplace();
    const TransferResult result = tool.readTimer(port, *stored, "Read eeprom");
    if (Stopping()) {
      return tool.stopped(Unchanged);
    }
    if (result != TransferResult::Done) {
      return tool.transferFailure("Read Error", port);
    }
  }
  if (options.backup && !SaveBackup(tool, *stored, fileName, backup)) {
    return Exit::Failure;
  }
  if (Stopping()) {
    return tool.stopped(Unchanged);
  }
  const std::vector<ImageBlock> blocks =
      options.full ? std::vector<ImageBlock>{WholeImage} : ChangedBlocks(*stored, wanted);
  const BlockWrites written = tool.writeBlocks(port, wanted, blocks);
  if (written.bytesWritten > 0) {
    tool.noteDone("the timer was programmed");
  }
  if (Stopping()) {
    return tool.stopped(StoppedWriting(written, DataBytes(blocks)));
  }
  if (written.result != TransferResult::Done) {
    const int status = tool.transferFailure("Write Error", port);
    if (written.bytesWritten > 0) {
      tool.err() << HowFarWritten(written, DataBytes(blocks), options.full);
    }
    return status;
  }
  if (options.verify && !blocks.empty()) {
    if (const int status = ReadBackAndCompare(tool, port, wanted); status != Exit::Success) {
      return status;
    }
  }
  tool.out() << "Programming compleeted\n";
  return Exit::Success;
}

}  // namespace

// A dry run is a comparison: the fields that differ are the fields a
// program would write, and nothing else would change.
int ProgramCommand(ToolContext& tool, const std::string& portName, const std::string& fileName,
                   const ProgramOptions& options) {
  if (options.dryRun) {
    return VerifyCommand(tool, portName, fileName);
  }
  TimerImage wanted;
  FileOutcome read;
  if (const int status = tool.loadImage(wanted, fileName, Exit::Failure, read);
      status != Exit::Success) {
    return status;
  }
  if (!tool.holdsWholeImage(fileName, read, "programmed")) {
    return Exit::UsageError;
  }
  const StopSignals stop;
  SerialPort port;
  if (!tool.openPort(port, portName)) {
    return Exit::Failure;
  }
  std::optional<std::filesystem::path> backup;
  const int status = ProgramOnOpenPort(tool, port, wanted, fileName, options, backup);
  port.close();
  if (status != Exit::Success && backup) {
    tool.err() << "The timer's previous image is in " << PrintablePath(*backup) << '\n';
  }
  return status;
}

}  // namespace vantrel
