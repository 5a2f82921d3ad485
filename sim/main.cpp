// SPDX-License-Identifier: GPL-3.0-or-later
// vantrelprog-sim: a flight timer on a pseudo-terminal, for trying the
// program without the hardware.

#include <signal.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "config/file_size_signal.h"
#include "config/image_file.h"
#include "link/standard_descriptors.h"
#include "link/timer_protocol.h"
#include "sim/simulated_timer.h"

namespace {

namespace fs = std::filesystem;
using namespace vantrel;

// Goes to standard output with exit status 0 for --help, and to standard error with status 2 after
// a bad argument.
constexpr const char* Usage =
    R"(Usage: vantrelprog-sim [--eeprom FILE] [--link PATH] [--pace] [FAULT...]

Plays the flight timer on a fresh pseudo-terminal. The first line printed is
the device to use as the port (for example /dev/pts/4); every exchange then
gets one line. Ends on Ctrl+C (SIGINT) or SIGTERM.

  --eeprom FILE  keep the timer's memory in this .vtl file: read at start
                 (when it exists), saved after each write and on exit
  --link PATH    also make PATH a symbolic link to the device
  --pace         send at the line rate of 9600 baud (about 1 ms a byte)
  --help         show this text

Faults, for trying how the program copes with a timer that misbehaves:
  --no-echo          leave every command unanswered
  --echo-delay MS    echo each command MS milliseconds late
  --stop-after N     fall silent after N data bytes of a read block
  --close-after N    hang the line up after N data bytes of a read or write
                     block; the device is gone from then on
  --worn ADDRESS     a worn memory cell (0 to 383): a byte written there is
                     not kept, the cell goes on holding what it held
)";

// Filled by Parse and only read afterwards. Without an eeprom path the memory lasts no longer than
// the run, and without a link path only the device name leads to the timer.
struct Arguments {
  std::optional<fs::path> eeprom;
  std::optional<fs::path> link;
  bool pace = false;
  SimulatedFaults faults;
};

// The whole word has to be a decimal number that fits an int. "12ms" fails because parsing stops
// before the end, "-3" parses but is negative, and an empty or too large word comes back with an
// error code.
std::optional<int> Count(const std::string& word) {
  int count = 0;
  const char* end = word.data() + word.size();
  const auto [last, error] = std::from_chars(word.data(), end, count);
  if (error != std::errc() || last != end || count < 0) {
    return std::nullopt;
  }
  return count;
}

// The fault options that take a count. False for any other word.
bool SetFault(SimulatedFaults& faults, const std::string& option, int count) {
  if (option == "--echo-delay") {
    faults.echoDelay = std::chrono::milliseconds(count);
  } else if (option == "--stop-after") {
    faults.stopAfterDataBytes = count;
  } else if (option == "--close-after") {
    faults.closeAfterDataBytes = count;
  } else if (option == "--worn" && count < static_cast<int>(TimerImage::Size)) {
    // An address at or past the end of the image falls through to the else, so Parse reports the
    // option as unexpected instead of setting a fault that no byte could ever meet.
    faults.wornAddress = static_cast<std::size_t>(count);
  } else {
    return false;
  }
  return true;
}

// Stops at the first word it cannot place, having already printed which one. Help is passed back
// separately from the result, so a --help seen before a bad word still counts.
std::optional<Arguments> Parse(const std::vector<std::string>& words, bool& help) {
  Arguments arguments;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // An option that needs a value but stands last matches no branch that takes one and ends up in
    // the error branch.
    const bool hasValue = i + 1 < words.size();
    if (word == "--help" || word == "-h") {
      help = true;
    } else if (word == "--pace") {
      arguments.pace = true;
    } else if (word == "--eeprom" && hasValue) {
      arguments.eeprom = words[++i];
    } else if (word == "--link" && hasValue) {
      arguments.link = words[++i];
    } else if (word == "--no-echo") {
      arguments.faults.noEcho = true;
    } else if (const auto count = hasValue ? Count(words[i + 1]) : std::nullopt;
               count && SetFault(arguments.faults, word, *count)) {
      // The next word is looked at before it is known to belong to this option, and is skipped
      // only once SetFault has accepted it. For "--stop-after 5" the loop then moves on past the
      // 5.
      ++i;
    } else {
      std::cerr << "vantrelprog-sim: unexpected argument \"" << word << "\"\n";
      return std::nullopt;
    }
  }
  return arguments;
}

bool LoadEeprom(SimulatedTimer& timer, const fs::path& file) {
  std::error_code ignored;
  if (!fs::exists(file, ignored)) {
    return true;
  }
  TimerImage image;
  image.applyLimitDefaults();
  const FileOutcome outcome = ReadImageFile(image, file);
  if (!outcome.done()) {
    std::cerr << "vantrelprog-sim: cannot read " << file.string() << ": "
              << outcome.reason.english() << '\n';
    return false;
  }
  timer.setEeprom(image);
  return true;
}

void SaveEeprom(const TimerImage& image, const fs::path& file) {
  FileOutcome outcome = CreateImageFile(file);
  if (outcome.done()) {
    outcome = WriteImageFile(image, file);
  }
  if (!outcome.done()) {
    std::cerr << "vantrelprog-sim: cannot save " << file.string() << ": "
              << outcome.reason.english() << '\n';
  }
}

bool MakeLink(const fs::path& link, const std::string& device) {
  std::error_code error;
  // Only a symbolic link is replaced, such as one left by an earlier run, even when its device no
  // longer exists. An ordinary file or directory at that path stays, and create_symlink then
  // fails.
  if (fs::is_symlink(link, error)) {
    fs::remove(link, error);
  }
  fs::create_symlink(device, link, error);
  if (error) {
    std::cerr << "vantrelprog-sim: cannot make " << link.string() << ": " << error.message()
              << '\n';
    return false;
  }
  return true;
}

void Log(const SimulatedExchange& exchange, SimulatedTimer& timer,
         const std::optional<fs::path>& eeprom) {
  // Saving comes before the log line, so whoever waits for that line finds the file already
  // written. This runs on the timer's thread, and eeprom() takes the timer's mutex, so the
  // listener has to be called with that mutex free.
  if (eeprom && exchange.command == TimerCommand::WriteBlock && exchange.done()) {
    SaveEeprom(timer.eeprom(), *eeprom);
  }
  // The flush matters when the output is a pipe: a reader gets each exchange as it happens.
  std::cout << exchange.describe() << std::endl;
}

int Serve(const Arguments& arguments, const sigset_t& stopSignals) {
  // Declared outside the block so that the last image outlives the timer. The final save runs
  // after the timer's thread has been joined and cannot overlap one made by Log.
  std::optional<TimerImage> last;
  {
    SimulatedTimer timer({.paceAtLineRate = arguments.pace});
    if (!timer.started()) {
      std::cerr << "vantrelprog-sim: " << timer.failure() << '\n';
      return 1;
    }
    // Each part is skipped when its option is absent. A memory file that cannot be read stops the
    // run before the link is touched.
    if ((arguments.eeprom && !LoadEeprom(timer, *arguments.eeprom)) ||
        (arguments.link && !MakeLink(*arguments.link, timer.devicePath()))) {
      return 1;
    }
    timer.setFaults(arguments.faults);
    timer.setExchangeListener(
        [&](const SimulatedExchange& exchange) { Log(exchange, timer, arguments.eeprom); });
    // Printed once memory, link, faults and listener are in place, so a script that waits for this
    // line can start an exchange at once.
    std::cout << timer.devicePath() << std::endl;
    int signal = 0;
    // The main thread sleeps here for the whole run; the timer's own thread serves the exchanges.
    // The signals must already be blocked, or their default action would end the process without
    // the final save.
    sigwait(&stopSignals, &signal);
    // Later exchanges are no longer logged. A call already under way may still finish, and the
    // objects it refers to live until the timer has joined its thread at the end of this block.
    timer.setExchangeListener({});
    last = timer.eeprom();
  }
  if (arguments.eeprom) {
    SaveEeprom(*last, *arguments.eeprom);
  }
  if (arguments.link) {
    std::error_code ignored;
    fs::remove(*arguments.link, ignored);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!vantrel::OpenStandardDescriptors()) {
    return 2;
  }
  vantrel::LetWritesPastTheSizeLimitFail();
  // A reader of the exchanges that has had enough (| head) ends the
  // listing, not the timer, which still has its memory to save.
  signal(SIGPIPE, SIG_IGN);
  bool help = false;
  const auto arguments = Parse(std::vector<std::string>(argv + 1, argv + argc), help);
  if (help) {
    std::cout << Usage;
    return 0;
  }
  if (!arguments) {
    std::cerr << Usage;
    return 2;
  }
  // Blocked before the timer's thread starts, so that only sigwait takes them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  return Serve(*arguments, stopSignals);
}
