// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/program_command.h"

#include <chrono>
#include <filesystem>
#include <optional>

#include "cli/stop_signals.h"
#include "cli/verify_command.h"
#include "config/backup_store.h"
#include "config/image_difference.h"
#include "config/printable_text.h"
#include "link/program_image.h"

namespace vantrel {

namespace {

// Programs a file into the timer over one open port: the file is loaded and checked, the timer
// read, its image kept as a backup, the blocks written, then read back and compared.
// ProgramOnOpenPort runs the steps that need the line, while ProgramCommand owns the port and the
// signal guard around them. A stop is looked for after each exchange, and these texts say what the
// timer holds at that point. A failed step ends the sequence, so a requested backup that cannot be
// kept prevents the write.
constexpr const char* Unchanged = "the timer holds its previous image";
constexpr const char* PartlyWritten = "the timer holds a partly written image";
constexpr const char* NotReadBack = "the timer holds the new image, not read back";

// What the timer holds after a stop in the writes.
std::string StoppedWriting(const TransferOutcome& written) {
  if (written.result == TransferResult::Done && written.bytesMoved == written.bytesAsked &&
      written.bytesAsked > 0) {
    return NotReadBack;
  }
  if (written.bytesMoved == 0) {
    return Unchanged;
  }
  const std::string count = std::to_string(written.bytesMoved) + " of " +
                            std::to_string(written.bytesAsked) + " bytes written";
  if (written.result == TransferResult::Done) {
    return std::string(PartlyWritten) + " (" + count + ")";
  }
  return std::string(PartlyWritten) + " (" + count +
         ") and is waiting inside a write: switch the timer off and on before the next command";
}

std::string StoppedIn(const TransferOutcome& outcome) {
  switch (outcome.step) {
    case TransferStep::Read:
      return Unchanged;
    case TransferStep::Write:
      return StoppedWriting(outcome);
    case TransferStep::Verify:
      break;
  }
  return NotReadBack;
}

// A failed write leaves the timer holding neither image: how far it came
// tells the user so.
std::string HowFarWritten(const TransferOutcome& written, bool full) {
  return "The timer holds a partly written image: " + std::to_string(written.bytesMoved) +
         " of the " + std::to_string(written.bytesAsked) + (full ? " bytes" : " changed bytes") +
         " went out; the rest was not sent\n";
}

// Named after FILE, so that the backup tells which model it came before.
bool SaveBackup(ToolContext& tool, const TimerImage& image, const std::string& fileName,
                std::optional<std::filesystem::path>& saved) {
  const BackupStore::Location location = BackupStore::DefaultLocation();
  if (location.folder.empty()) {
    tool.err() << "No folder for the backup: " << location.problem.english()
               << "; nothing was written (--no-backup programs without one)\n";
    return false;
  }
  VersionStore::Kept kept;
  const FileOutcome outcome =
      BackupStore(location.folder).save(image, fileName, std::chrono::system_clock::now(), kept);
  if (!outcome.done()) {
    tool.err() << "Cannot keep the backup in " << PrintablePath(location.folder) << ": "
               << outcome.reason.english()
               << "; nothing was written (--no-backup programs without one)\n";
    return false;
  }
  saved = kept.path;
  tool.err() << "Backup: " << PrintablePath(kept.path)
             << (kept.alreadyKept ? " (the newest backup already held the timer's image)\n" : "\n");
  return true;
}

void ListVerifyDifference(ToolContext& tool, const ProgramOutcome& programming) {
  tool.err() << "Verify Error\n";
  const ImageDifference difference(programming.chosen, *programming.readBack);
  for (const FieldDifference& field : difference.fields()) {
    tool.err() << field.name << ": " << field.listed[0] << " written, " << field.listed[1]
               << " read\n";
  }
}

// What the programming came to, said as the tool says it; a stop that came
// counts before whatever the exchange under way made of it.
int SayHowItEnded(ToolContext& tool, SerialPort& port, const ProgramOutcome& programming,
                  bool full) {
  const TransferOutcome& outcome = programming.outcome;
  const bool wrote = outcome.step == TransferStep::Verify ||
                     (outcome.step == TransferStep::Write && outcome.bytesMoved > 0);
  if (wrote) {
    tool.noteDone("the timer was programmed");
  }
  if (outcome.ending == TransferEnding::BackupNotKept) {
    return Exit::Failure;
  }
  if (outcome.ending == TransferEnding::Stopped || StopSignals::caught() != 0) {
    return tool.stopped(StoppedIn(outcome));
  }
  switch (outcome.ending) {
    case TransferEnding::Failed:
      if (outcome.step != TransferStep::Write) {
        return tool.transferFailure("Read Error", port);
      }
      tool.transferFailure("Write Error", port);
      if (outcome.bytesMoved > 0) {
        tool.err() << HowFarWritten(outcome, full);
      }
      return Exit::Failure;
    case TransferEnding::ReadBackDiffers:
      ListVerifyDifference(tool, programming);
      return Exit::Failure;
    default:
      break;
  }
  if (programming.blocks == 0) {
    SayWritten(tool.err(), 0, 0);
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
  ProgramSteps steps;
  steps.full = options.full;
  steps.verify = options.verify;
  if (options.backup) {
    steps.keepBackup = [&](const TimerImage& held) {
      return SaveBackup(tool, held, fileName, backup);
    };
  }
  TransferReport report = tool.transferReport();
  const int status =
      SayHowItEnded(tool, port, ProgramImage(port, wanted, steps, report), options.full);
  port.close();
  if (status != Exit::Success && backup) {
    tool.err() << "The timer's previous image is in " << PrintablePath(*backup) << '\n';
  }
  return status;
}

}  // namespace vantrel
