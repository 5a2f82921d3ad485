// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line_tool.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

#include "cli/image_listing.h"
#include "cli/progress_bar.h"
#include "cli/replace_image_file.h"
#include "config/backup_store.h"
#include "config/image_file.h"
#include "link/block_writes.h"
#include "link/changed_blocks.h"

namespace vantrel {

namespace {

constexpr const char* ToolUsage = R"(Usage: vantrelprog-cli COMMAND ARGUMENTS

Moves the configuration image of the flight timer between the timer and
.vtl files, lists what a file holds, and compares images.

Commands:
  read PORT FILE      read the whole image out of the timer into FILE
  program PORT FILE   program the image in FILE into the timer
  show FILE           list every field of the image in FILE
  verify PORT FILE    compare the timer with FILE
  diff FILE1 FILE2    compare two files

PORT is a port name as the windows take it: Com3 (the third serial port,
/dev/ttyS2), ttyUSB0 (a device under /dev) or a path such as /dev/pts/4.
"vantrelprog-cli COMMAND --help" tells more about a command.
)";

constexpr const char* ReadUsage = R"(Usage: vantrelprog-cli read PORT FILE

Reads the whole 384-byte image out of the timer on PORT and stores it in
FILE, which is created or replaced. When the read fails, FILE stays as it was.
)";

constexpr const char* ProgramUsage = R"(Usage: vantrelprog-cli program PORT FILE [OPTIONS]

Programs the image in FILE into the timer on PORT. A file shorter than 384
bytes is taken as the windows take it at start-up: its bytes over an image
with default servo limits. A FILE that does not open is an error; nothing is
programmed then.

First the timer's image is read and kept as a backup in
$XDG_DATA_HOME/VantrelProg/backups (~/.local/share/VantrelProg/backups when
XDG_DATA_HOME is not set); its path goes to standard error, and the newest
100 backups are kept. Then only the bytes that differ are written, and the
image is read back and compared with FILE. A difference is a "Verify Error",
with one line per field: its name as "show" gives it, the value written and
the value read. Exit status 0 when the timer holds FILE, 1 when it does not
or something failed (the backup stays, and its path is told again), 2 for a
wrong command line.

Options:
  --full       write all 384 bytes
  --no-backup  do not keep a backup
  --no-verify  do not read the image back
)";

constexpr const char* ShowUsage = R"(Usage: vantrelprog-cli show FILE

Lists every field of the image in FILE, one "name = value" line each, in the
units the windows show.
)";

constexpr const char* VerifyUsage = R"(Usage: vantrelprog-cli verify PORT FILE

Reads the image out of the timer on PORT and compares it with the image in
FILE (taken as "program" takes it). Writes one line per field that differs:
its name as "show" gives it, its value in FILE, then its value in the timer.
Exit status 0 when they are the same, 1 when they differ, 2 on trouble (the
port, the timer, the file or the command line).
)";

constexpr const char* DiffUsage = R"(Usage: vantrelprog-cli diff FILE1 FILE2

Compares the images in two files (each taken as "program" takes it). Writes
one line per field that differs: its name as "show" gives it, its value in
FILE1, then its value in FILE2. Exit status 0 when they are the same, 1 when
they differ, 2 on trouble (a file or the command line).
)";

struct Command {
  const char* name;
  const char* usage;
  std::size_t argumentCount;
};

constexpr Command Commands[] = {
    {"read", ReadUsage, 2},     {"program", ProgramUsage, 2}, {"show", ShowUsage, 1},
    {"verify", VerifyUsage, 2}, {"diff", DiffUsage, 2},
};

bool IsOption(const std::string& word) {
  return word.size() > 1 && word[0] == '-';
}

bool IsHelp(const std::string& word) {
  return word == "--help" || word == "-h";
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

CommandLineTool::CommandLineTool(std::ostream& out, std::ostream& err, bool showProgress)
    : out_(out), err_(err), showProgress_(showProgress) {}

int CommandLineTool::run(const std::vector<std::string>& arguments) {
  if (arguments.empty()) {
    err_ << ToolUsage;
    return UsageError;
  }
  if (IsHelp(arguments.front())) {
    out_ << ToolUsage;
    return Success;
  }
  const auto command = std::find_if(std::begin(Commands), std::end(Commands),
                                    [&](const Command& c) { return arguments.front() == c.name; });
  if (command == std::end(Commands)) {
    return usageError("unknown command \"" + arguments.front() + "\"", {});
  }
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (std::any_of(rest.begin(), rest.end(), IsHelp)) {
    out_ << command->usage;
    return Success;
  }
  const std::string name = command->name;
  ProgramOptions options;
  std::vector<std::string> operands;
  for (const std::string& word : rest) {
    if (!IsOption(word)) {
      operands.push_back(word);
    } else if (name == "program" &&
               (word == "--full" || word == "--no-backup" || word == "--no-verify")) {
      options.full = options.full || word == "--full";
      options.backup = options.backup && word != "--no-backup";
      options.verify = options.verify && word != "--no-verify";
    } else {
      return usageError("unknown option \"" + word + "\"", name);
    }
  }
  if (operands.size() != command->argumentCount) {
    return usageError("wrong number of arguments", name);
  }
  if (name == "show") {
    return show(operands[0]);
  }
  if (name == "read") {
    return read(operands[0], operands[1]);
  }
  if (name == "program") {
    return program(operands[0], operands[1], options);
  }
  return name == "verify" ? verify(operands[0], operands[1]) : diff(operands[0], operands[1]);
}

int CommandLineTool::read(const std::string& portName, const std::string& fileName) {
  SerialPort port;
  if (!openPort(port, portName)) {
    return Failure;
  }
  TimerImage image;
  const TransferResult result = readTimer(port, image, "Read eeprom");
  port.close();
  if (result != TransferResult::Done) {
    return transferFailure("Read Error", result, port);
  }
  const FileOutcome saved = ReplaceImageFile(image, fileName);
  if (!saved.done()) {
    err_ << "Cannot write " << fileName << ": " << saved.reason << '\n';
    return Failure;
  }
  out_ << "Readout compleeted\n";
  return Success;
}

int CommandLineTool::program(const std::string& portName, const std::string& fileName,
                             const ProgramOptions& options) {
  TimerImage wanted;
  wanted.applyLimitDefaults();
  if (!loadImage(wanted, fileName)) {
    return Failure;
  }
  SerialPort port;
  if (!openPort(port, portName)) {
    return Failure;
  }
  std::optional<std::filesystem::path> backup;
  const int status = programOnOpenPort(port, wanted, options, backup);
  port.close();
  if (status != Success && backup) {
    err_ << "The timer's previous image is in " << backup->string() << '\n';
  }
  return status;
}

// The timer's own image comes first: it is the backup, and it tells which
// bytes need writing at all. The read back afterwards is what proves the
// write, since nothing on the line checks the bytes.
int CommandLineTool::programOnOpenPort(SerialPort& port, const TimerImage& wanted,
                                       const ProgramOptions& options,
                                       std::optional<std::filesystem::path>& backup) {
  std::optional<TimerImage> stored;
  if (!options.full || options.backup) {
    stored.emplace();
    const TransferResult result = readTimer(port, *stored, "Read eeprom");
    if (result != TransferResult::Done) {
      return transferFailure("Read Error", result, port);
    }
  }
  if (options.backup && !saveBackup(*stored, backup)) {
    return Failure;
  }
  const std::vector<ImageBlock> blocks =
      options.full ? std::vector<ImageBlock>{WholeImage} : ChangedBlocks(*stored, wanted);
  if (const TransferResult result = writeBlocks(port, wanted, blocks);
      result != TransferResult::Done) {
    return transferFailure("Write Error", result, port);
  }
  if (options.verify && !blocks.empty()) {
    TimerImage readBack;
    const TransferResult result = readTimer(port, readBack, "Verify eeprom");
    if (result != TransferResult::Done) {
      return transferFailure("Read Error", result, port);
    }
    const ImageDifference difference(wanted, readBack);
    if (!difference.empty()) {
      err_ << "Verify Error\n";
      for (const FieldDifference& field : difference.fields()) {
        err_ << field.name << ": " << field.listed[0] << " written, " << field.listed[1]
             << " read\n";
      }
      return Failure;
    }
  }
  out_ << "Programming compleeted\n";
  return Success;
}

int CommandLineTool::verify(const std::string& portName, const std::string& fileName) {
  TimerImage wanted;
  wanted.applyLimitDefaults();
  if (!loadImage(wanted, fileName)) {
    return Trouble;
  }
  SerialPort port;
  if (!openPort(port, portName)) {
    return Trouble;
  }
  TimerImage stored;
  const TransferResult result = readTimer(port, stored, "Read eeprom");
  port.close();
  if (result != TransferResult::Done) {
    transferFailure("Read Error", result, port);
    return Trouble;
  }
  return listDifference(ImageDifference(wanted, stored));
}

int CommandLineTool::diff(const std::string& firstName, const std::string& secondName) {
  TimerImage first;
  first.applyLimitDefaults();
  TimerImage second = first;
  if (!loadImage(first, firstName) || !loadImage(second, secondName)) {
    return Trouble;
  }
  return listDifference(ImageDifference(first, second));
}

int CommandLineTool::show(const std::string& fileName) {
  TimerImage image;
  image.applyLimitDefaults();
  if (!loadImage(image, fileName)) {
    return Failure;
  }
  WriteImageListing(out_, image);
  return Success;
}

TransferResult CommandLineTool::readTimer(SerialPort& port, TimerImage& image, const char* status) {
  return WithProgress(err_, showProgress_, status, WholeImage,
                      [&](const TransferProgress& progress) {
                        return ReadBlock(port, image, WholeImage, progress);
                      });
}

TransferResult CommandLineTool::writeBlocks(SerialPort& port, const TimerImage& image,
                                            const std::vector<ImageBlock>& blocks) {
  const int total = DataBytes(blocks);
  TransferResult result = TransferResult::Done;
  if (total > 0) {
    result =
        WithProgress(err_, showProgress_, "Write eeprom", {0, static_cast<std::uint16_t>(total)},
                     [&](const TransferProgress& progress) {
                       return WriteBlocks(port, image, blocks, progress);
                     });
  }
  if (result == TransferResult::Done) {
    err_ << total << (total == 1 ? " byte" : " bytes") << " written in " << blocks.size()
         << (blocks.size() == 1 ? " block\n" : " blocks\n");
  }
  return result;
}

bool CommandLineTool::saveBackup(const TimerImage& image,
                                 std::optional<std::filesystem::path>& saved) {
  const BackupStore::Location location = BackupStore::DefaultLocation();
  if (location.folder.empty()) {
    err_ << "No folder for the backup: " << location.problem
         << "; nothing was written (--no-backup programs without one)\n";
    return false;
  }
  std::filesystem::path path;
  const FileOutcome outcome =
      BackupStore(location.folder).save(image, std::chrono::system_clock::now(), path);
  if (!outcome.done()) {
    err_ << "Cannot keep the backup in " << location.folder.string() << ": " << outcome.reason
         << "; nothing was written (--no-backup programs without one)\n";
    return false;
  }
  saved = path;
  err_ << "Backup: " << path.string() << '\n';
  return true;
}

bool CommandLineTool::openPort(SerialPort& port, const std::string& portName) {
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

bool CommandLineTool::loadImage(TimerImage& image, const std::string& fileName) {
  const FileOutcome outcome = ReadImageFile(image, fileName);
  if (outcome.done()) {
    return true;
  }
  err_ << (outcome.status == FileStatus::NotOpened ? "Cannot open " : "Cannot read ") << fileName;
  if (!outcome.reason.empty()) {
    err_ << ": " << outcome.reason;
  }
  err_ << '\n';
  return false;
}

int CommandLineTool::transferFailure(const char* text, TransferResult result,
                                     const SerialPort& port) {
  err_ << text << " ("
       << (result == TransferResult::EchoFailed ? "the timer did not answer the command"
                                                : port.failureReason())
       << ")\n";
  return Failure;
}

int CommandLineTool::listDifference(const ImageDifference& difference) {
  for (const FieldDifference& field : difference.fields()) {
    out_ << field.name << ": " << field.listed[0] << ", " << field.listed[1] << '\n';
  }
  return difference.empty() ? Same : Different;
}

int CommandLineTool::usageError(const std::string& problem, const std::string& command) {
  err_ << "vantrelprog-cli" << (command.empty() ? "" : " " + command) << ": " << problem << '\n'
       << "Try \"vantrelprog-cli" << (command.empty() ? "" : " " + command) << " --help\".\n";
  return UsageError;
}

}  // namespace vantrel
