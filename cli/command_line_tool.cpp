// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line_tool.h"

#include <algorithm>
#include <iterator>

#include "cli/check_command.h"
#include "cli/diff_command.h"
#include "cli/ports_command.h"
#include "cli/program_command.h"
#include "cli/read_command.h"
#include "cli/show_command.h"
#include "cli/verify_command.h"
#include "config/printable_text.h"

namespace vantrel {

namespace {

// Turns the words of a command line into one call of a command function and hands back its exit
// status. run looks up the first word in Commands, answers a request for help, sorts the remaining
// words into options and operands, checks the operand count and only then calls the command, so a
// malformed command line is refused before a command starts. Help that was asked for goes to out_;
// complaints go to err_ with UsageError. The usage texts are plain constants, reached through the
// table except for the general one.
constexpr const char* ToolUsage = R"(Usage: vantrelprog-cli COMMAND ARGUMENTS

Moves the configuration image of the flight timer between the timer and
.vtl files, lists what a file holds, and compares images.

Commands:
  read PORT FILE      read the whole image out of the timer into FILE (--no-history)
  program PORT FILE   program the image in FILE into the timer
  show FILE           list every field of the image in FILE (--format csv)
  verify PORT FILE    compare the timer with FILE
  diff FILE1 FILE2    compare two files
  check PORT          ask the timer on PORT for one byte, and time its answer
  ports               list the serial ports there are
)";

// Each system's own port names.
#ifdef _WIN32
constexpr const char* PortNames = R"(
PORT is a port name as the windows take it: Com3 or COM12, one of the serial
ports the system has ("ports" lists them).
)";
#else
constexpr const char* PortNames = R"(
PORT is a port name as the windows take it: Com3 (the third serial port,
/dev/ttyS2), ttyUSB0 (a device under /dev) or a path such as /dev/pts/4.
)";
#endif

// Where the windows and the tool keep their copies, in the words of the
// system the tool runs on.
#ifdef _WIN32
#define VANTREL_DATA_FOLDER(name)                                              \
  "%LOCALAPPDATA%\\VantrelProg\\" name "\n($XDG_DATA_HOME\\VantrelProg\\" name \
  " when XDG_DATA_HOME is set)"
#else
#define VANTREL_DATA_FOLDER(name)                                          \
  "$XDG_DATA_HOME/VantrelProg/" name "\n(~/.local/share/VantrelProg/" name \
  " when XDG_DATA_HOME is not set)"
#endif

constexpr const char* MoreHelp = R"("vantrelprog-cli COMMAND --help" tells more about a command, and
"vantrelprog-cli --version" the version.
)";

constexpr const char* ReadUsage = R"(Usage: vantrelprog-cli read PORT FILE [--no-history]

Reads the whole 384-byte image out of the timer on PORT and stores it in
FILE, which is created or replaced. FILE must be a plain file or a new name
in a folder that takes new files; this is checked before the timer is read
(exit status 2 otherwise), and a backup kept by "program" is never
replaced. When the read fails or is stopped, FILE stays as it was.

What a FILE that is there held is first kept as its earlier version, where
the windows keep what a save replaces: in )" VANTREL_DATA_FOLDER("history") R"(, in a
folder of FILE's own; its path goes to standard error, and the windows'
File > Open earlier version... offers it. When it cannot be kept, FILE is
not replaced: exit status 2 for a FILE that cannot be read or is larger than
a configuration file (64 KiB), 1 otherwise.

Options:
  --no-history  replace FILE without keeping what it held
)";

// The backup folder and the count of 100 repeat BackupFolder::DefaultPath and BackupFolder::Kept,
// and must be changed together with them. The statuses for a stopped transfer are 128 plus the
// signal's number: 130 for SIGINT (2), 131 for SIGQUIT (3), 143 for SIGTERM (15) and 129 for
// SIGHUP (1).
constexpr const char* ProgramUsage = R"(Usage: vantrelprog-cli program PORT FILE [OPTIONS]

Programs the image in FILE into the timer on PORT. FILE must be a plain file
(or a link to one) of at least 384 bytes; of a longer file, the first 384
are programmed, and a line says so. Anything else is refused before the
timer is touched: exit status 2 for a FILE that is not a plain file or is
too short, 1 for one that does not open.

First the timer's image is read and kept as a backup in
)" VANTREL_DATA_FOLDER("backups") R"(,
named after FILE and the time; its path goes to standard error, and the
newest 100 backups are kept. When the newest backup already holds the
timer's image, no second one is kept and its path is told. Then only the
bytes that differ are written, and the image is read back and compared with
FILE. A difference is a "Verify Error", with one line per field: its name as
"show" gives it, the value written and the value read. Exit status 0 when
the timer holds FILE, 1 when it does not or something failed (the backup
stays, and its path is told again), 2 for a wrong command line or FILE.

Ctrl-C, Ctrl-\, SIGTERM or SIGHUP stop the transfer: a read after the
current byte, a write once the block being written is whole ("stopping
after this block..."), since the timer would take the next command for
data; a second signal stops inside the block, and the timer must then be
switched off and on. The tool says what the timer holds then ("the timer
holds a partly written image") and where the backup is, and ends with exit
status 130, 131, 143 or 129. Once the timer was programmed, output that
cannot be written ends with exit status 1.

With --dry-run, the timer is read and nothing is written and no backup is
kept: one line per field that would be written, as "verify" lists it (its
name as "show" gives it, its value in FILE, then its value in the timer),
and the exit status "verify" gives: 0 when the timer already holds FILE, 1
when fields would be written, 2 on trouble.

Options:
  --dry-run    list what would be written, and write nothing
  --full       write all 384 bytes
  --no-backup  do not keep a backup
  --no-verify  do not read the image back
)";

constexpr const char* ShowUsage = R"(Usage: vantrelprog-cli show FILE [--format csv]

Lists every field of the image in FILE, one "name = value" line each, in the
units the windows show. The first line is the image's fingerprint: the first
12 hexadecimal digits of the SHA-256 of its 384 bytes, as a printed sheet
shows it. FILE is taken as "program" takes it: a file shorter than 384 bytes
is refused with exit status 2, since the rest of a listing would be made up;
of a longer file the first 384 bytes are listed, and a line says so.

Options:
  --format csv   comma-separated values for a spreadsheet: a "name,value,unit"
                 header and one line per field, with the same names and values
)";

constexpr const char* VerifyUsage = R"(Usage: vantrelprog-cli verify PORT FILE

Reads the image out of the timer on PORT and compares it with the image in
FILE (taken as "program" takes it: a file shorter than 384 bytes is
refused). Writes one line per field that differs:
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

constexpr const char* CheckUsage = R"(Usage: vantrelprog-cli check PORT

Opens PORT as every exchange does, asks the timer for the first byte of its
memory and says how long the answer took:
  The timer answered on ttyUSB0 (CP2102, 10c4:ea60) in 14 ms.
Nothing is written to the timer and no servo moves. When the port does not
open or the timer does not answer, the reason and what to look at go to
standard error. Exit status 0 when the timer answered, 1 otherwise.
)";

constexpr const char* PortsUsage = R"(Usage: vantrelprog-cli ports

Lists the serial ports there are, one a line, with what the system knows of
the adapter behind each, as the windows' port list shows them:
  ttyUSB0 — CP2102 USB to UART Bridge (10c4:ea60, serial 0001)
or says that there is none. Exit status 0.
)";

// One row for each command. argumentCount is the exact number of operands, counted after the
// options and their values are taken out.
struct Command {
  const char* name;
  const char* usage;
  std::size_t argumentCount;
};

// The names are compared again as text in run. A new row also needs its own branch there, before
// the last return, or it would be run as diff.
constexpr Command Commands[] = {
    {"read", ReadUsage, 2},     {"program", ProgramUsage, 2}, {"show", ShowUsage, 1},
    {"verify", VerifyUsage, 2}, {"diff", DiffUsage, 2},       {"check", CheckUsage, 1},
    {"ports", PortsUsage, 0},
};

// A lone "-" is an operand. There is no "--" to end the options, so a file whose name starts with
// a dash has to be given with a path, as in "./-wing.vtl".
bool IsOption(const std::string& word) {
  return word.size() > 1 && word[0] == '-';
}

bool IsHelp(const std::string& word) {
  return word == "--help" || word == "-h";
}

}  // namespace

CommandLineTool::CommandLineTool(std::ostream& out, std::ostream& err, bool showProgress)
    : out_(out), err_(err), tool_(out, err, showProgress) {}

int CommandLineTool::run(const std::vector<std::string>& arguments) {
  if (arguments.empty()) {
    err_ << ToolUsage << PortNames << MoreHelp;
    return UsageError;
  }
  if (IsHelp(arguments.front())) {
    out_ << ToolUsage << PortNames << MoreHelp;
    return Success;
  }
  if (arguments.front() == "--version") {
    out_ << "vantrelprog-cli " << VANTREL_VERSION << '\n';
    return Success;
  }
  const auto command = std::find_if(std::begin(Commands), std::end(Commands),
                                    [&](const Command& c) { return arguments.front() == c.name; });
  if (command == std::end(Commands)) {
    return usageError("unknown command \"" + PrintableText(arguments.front()) + "\"", {});
  }
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (std::any_of(rest.begin(), rest.end(), IsHelp)) {
    out_ << command->usage;
    return Success;
  }
  const std::string name = command->name;
  ProgramOptions options;
  ReadOptions reading;
  ListingFormat format = ListingFormat::Text;
  std::vector<std::string> operands;
  for (auto word = rest.begin(); word != rest.end(); ++word) {
    if (!IsOption(*word)) {
      operands.push_back(*word);
    } else if (name == "show" && *word == "--format") {
      const std::string value = std::next(word) == rest.end() ? "" : *++word;
      if (value != "csv" && value != "text") {
        return usageError("--format takes csv or text", name);
      }
      format = value == "csv" ? ListingFormat::Csv : ListingFormat::Text;
    } else if (name == "program" && (*word == "--full" || *word == "--no-backup" ||
                                     *word == "--no-verify" || *word == "--dry-run")) {
      options.dryRun = options.dryRun || *word == "--dry-run";
      options.full = options.full || *word == "--full";
      options.backup = options.backup && *word != "--no-backup";
      options.verify = options.verify && *word != "--no-verify";
    } else if (name == "read" && *word == "--no-history") {
      reading.history = false;
    } else {
      return usageError("unknown option \"" + PrintableText(*word) + "\"", name);
    }
  }
  if (operands.size() != command->argumentCount) {
    return usageError("wrong number of arguments", name);
  }
  if (name == "check") {
    return CheckCommand(tool_, operands[0]);
  }
  if (name == "ports") {
    return PortsCommand(tool_, tool_.presentPorts());
  }
  if (name == "show") {
    return ShowCommand(tool_, operands[0], format);
  }
  if (name == "read") {
    return ReadCommand(tool_, operands[0], operands[1], reading);
  }
  if (name == "program") {
    return ProgramCommand(tool_, operands[0], operands[1], options);
  }
  return name == "verify" ? VerifyCommand(tool_, operands[0], operands[1])
                          : DiffCommand(tool_, operands[0], operands[1]);
}

// Writes two lines to err_, for example "vantrelprog-cli show: wrong number of arguments" and then
// the hint to try "vantrelprog-cli show --help". It returns the status, so that run can return the
// call directly.
int CommandLineTool::usageError(const std::string& problem, const std::string& command) {
  err_ << "vantrelprog-cli" << (command.empty() ? "" : " " + command) << ": " << problem << '\n'
       << "Try \"vantrelprog-cli" << (command.empty() ? "" : " " + command) << " --help\".\n";
  return UsageError;
}

}  // namespace vantrel
