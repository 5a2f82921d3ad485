#include "cli/command_line_tool.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "cli/image_listing.h"
#include "cli/progress_bar.h"
#include "cli/replace_image_file.h"
#include "config/image_file.h"

namespace vantrel {

namespace {

constexpr const char* ToolUsage = R"(Usage: vantrelprog-cli COMMAND ARGUMENTS

Moves the configuration image of the flight timer between the timer and
.vtl files, and lists what a file holds.

Commands:
  read PORT FILE     read the whole image out of the timer into FILE
  program PORT FILE  program the image in FILE into the timer
  show FILE          list every field of the image in FILE

PORT is a port name as the windows take it: Com3 (the third serial port,
/dev/ttyS2), ttyUSB0 (a device under /dev) or a path such as /dev/pts/4.
"vantrelprog-cli COMMAND --help" tells more about a command.
)";

constexpr const char* ReadUsage = R"(Usage: vantrelprog-cli read PORT FILE

Reads the whole 384-byte image out of the timer on PORT and stores it in
FILE, which is created or replaced. When the read fails, FILE stays as it was.
)";

constexpr const char* ProgramUsage = R"(Usage: vantrelprog-cli program PORT FILE

Programs the image in FILE into the timer on PORT. A file shorter than 384
bytes is taken as the windows take it at start-up: its bytes over an image
with default servo limits. A FILE that does not open is an error; nothing is
programmed then.
)";

constexpr const char* ShowUsage = R"(Usage: vantrelprog-cli show FILE

Lists every field of the image in FILE, one "name = value" line each, in the
units the windows show.
)";

struct Command {
  const char* name;
  const char* usage;
  std::size_t argumentCount;
};

constexpr Command Commands[] = {
    {"read", ReadUsage, 2},
    {"program", ProgramUsage, 2},
    {"show", ShowUsage, 1},
};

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
  if (rest.size() != command->argumentCount) {
    return usageError("wrong number of arguments", command->name);
  }
  const std::string name = command->name;
  if (name == "show") {
    return show(rest[0]);
  }
  return name == "read" ? read(rest[0], rest[1]) : program(rest[0], rest[1]);
}

int CommandLineTool::read(const std::string& portName, const std::string& fileName) {
  SerialPort port;
  if (!openPort(port, portName)) {
    return Failure;
  }
  TimerImage image;
  const TransferResult result = WithProgress(err_, showProgress_, "Read eeprom", WholeImage,
                                             [&](const TransferProgress& progress) {
                                               return ReadBlock(port, image, WholeImage, progress);
                                             });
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

int CommandLineTool::program(const std::string& portName, const std::string& fileName) {
  TimerImage image;
  image.applyLimitDefaults();
  if (!loadImage(image, fileName)) {
    return Failure;
  }
  SerialPort port;
  if (!openPort(port, portName)) {
    return Failure;
  }
  const TransferResult result = WithProgress(err_, showProgress_, "Write eeprom", WholeImage,
                                             [&](const TransferProgress& progress) {
                                               return WriteBlock(port, image, WholeImage, progress);
                                             });
  port.close();
  if (result != TransferResult::Done) {
    return transferFailure("Write Error", result, port);
  }
  out_ << "Programming compleeted\n";
  return Success;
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

int CommandLineTool::usageError(const std::string& problem, const std::string& command) {
  err_ << "vantrelprog-cli" << (command.empty() ? "" : " " + command) << ": " << problem << '\n'
       << "Try \"vantrelprog-cli" << (command.empty() ? "" : " " + command) << " --help\".\n";
  return UsageError;
}

}  // namespace vantrel
