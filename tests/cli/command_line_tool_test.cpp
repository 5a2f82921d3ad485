// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line_tool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "config/image_file.h"
#include "link/serial_port.h"
#include "tests/cli/cli_fixture.h"
#include "tests/test_images.h"

using namespace vantrel;
using Bytes = std::vector<std::uint8_t>;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Runs the command-line tool in-process against a simulated timer and checks what a shell user
// would see: exit status, standard output, standard error and the files left behind. A test sets
// the timer's memory or faults first, calls run() with the words of a command line, then compares
// the results with the file and with what the timer holds or has received. Status 0 means success,
// 1 an exchange that failed or a port or file that did not open, and 2 a command line or file that
// cannot be used. The table-driven tests take their rows from the parameter lists below them.
class CommandLineToolTest : public CliTest {};

TEST_F(CommandLineToolTest, ReadReplacesTheFileWithExactlyTheImage) {
  timer_.setEeprom(Patterned(3));
  const auto file = put("timer.vtl", Bytes(500, 0xEE));
  const CommandRun result = run({"read", timer_.devicePath(), file.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "Readout compleeted\n");
  // What it held is kept elsewhere, out of the user's folder.
  EXPECT_THAT(result.err, StartsWith("Earlier version: " + dataHome_.string()));
  EXPECT_EQ(contents(file), BytesOf(Patterned(3)));
  EXPECT_EQ(filesInDir(), std::vector<std::filesystem::path>{"timer.vtl"});
}

// The timer holds an image of its own, not the one a tool that never read
// it would write.
TEST_F(CommandLineToolTest, ReadCreatesAMissingFile) {
  timer_.setEeprom(Patterned(29));
  const auto file = dir_ / "new.vtl";
  EXPECT_EQ(run({"read", timer_.devicePath(), file.string()}).status, 0);
  EXPECT_EQ(contents(file), BytesOf(Patterned(29)));
}

struct ReadFailure {
  const char* name;
  SimulatedFaults faults;
  // Compared as a prefix right after "port: ", so a row may run on past the closing parenthesis
  // into the hint, as NoEcho does, or stop earlier.
  const char* reason;  // after the port's name
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failing row would be printed as raw bytes.
void PrintTo(const ReadFailure& value, std::ostream* out) {
  *out << value.name;
}

class FailedReadTest : public CliTest, public ::testing::WithParamInterface<ReadFailure> {};

TEST_P(FailedReadTest, LeavesTheFileExactlyAsItWas) {
  timer_.setFaults(GetParam().faults);
  // Neither the length nor the value looks like a readout, so a truncated, partly written or
  // replaced file shows in the comparison.
  const Bytes before(100, 0x42);
  const auto file = put("keep.vtl", before);
  const CommandRun result = run({"read", timer_.devicePath(), file.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_THAT(result.err,
              StartsWith("Read Error (" + timer_.devicePath() + ": " + GetParam().reason));
  EXPECT_EQ(contents(file), before);
  EXPECT_EQ(filesInDir(), std::vector<std::filesystem::path>{"keep.vtl"});
  // The simulated timer closes its line on its own side, so the test waits for that rather than
  // expecting it the moment the tool returns.
  if (GetParam().faults.closeAfterDataBytes) {
    EXPECT_TRUE(timer_.waitFor([&] { return timer_.lineClosed(); }, std::chrono::seconds(5)));
  }
}

// The row's name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores. In StopsHalfWay the fault's 200 comes back in the message as the count of
// bytes that arrived out of 384.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedReadTest,
    ::testing::Values(ReadFailure{"NoEcho",
                                  {.noEcho = true},
                                  "the timer did not answer the command)\nHint: Is the timer "
                                  "switched on"},
                      ReadFailure{"StopsHalfWay",
                                  {.stopAfterDataBytes = 200},
                                  "the timer stopped after 200 of 384 bytes)\n"},
                      ReadFailure{"LineGoesAway", {.closeAfterDataBytes = 10}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A short file would need the rest of the image made up; the timer gets
// nothing rather than a guess.
TEST_F(CommandLineToolTest, ProgramRefusesAFileShorterThanAnImage) {
  // 0 is the empty file, 1 takes the singular "byte" in the message, and 383 is the longest file
  // that is still too short.
  for (const std::size_t size : {0, 1, 5, 383}) {
    const auto file = put("short.vtl", Bytes(size, 7));
    const CommandRun result = run({"program", timer_.devicePath(), file.string()});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, file.string() + " holds " + std::to_string(size) +
                              (size == 1 ? " byte" : " bytes") +
                              "; a configuration holds 384; nothing was programmed\n");
  }
  // Checked after the loop, so it covers all four runs: not even a command byte may go out before
  // the file's size is known.
  EXPECT_TRUE(timer_.receivedBytes().empty());
}

TEST_F(CommandLineToolTest, ProgramTakesTheFirstImageOfALongerFileAndSaysSo) {
  Bytes bytes = BytesOf(Patterned(9));
  bytes.resize(500, 0xEE);
  const auto file = put("long.vtl", bytes);
  // A few bytes to program; any other 384 of the file would be many more.
  TimerImage held = Patterned(9);
  held.setByte(0, static_cast<std::uint8_t>(held.byte(0) ^ 0x55));
  held.setByte(383, static_cast<std::uint8_t>(held.byte(383) ^ 0x55));
  timer_.setEeprom(held);
  const CommandRun result = run({"program", "--no-backup", timer_.devicePath(), file.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_THAT(result.err,
              StartsWith(file.string() + " holds more than 384 bytes; only its first 384 are "
                                         "programmed\n"));
  EXPECT_TRUE(timer_.waitUntilIdle(std::chrono::milliseconds(5000)));
  EXPECT_EQ(timer_.eeprom(), Patterned(9));
}

TEST_F(CommandLineToolTest, ProgramNeverSendsADefaultImageForAFileThatDoesNotOpen) {
  const auto missing = dir_ / "typo.vtl";
  const CommandRun result = run({"program", timer_.devicePath(), missing.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Cannot open " + missing.string() + ": No such file or directory\n");
  EXPECT_TRUE(timer_.receivedBytes().empty());
  // A directory exists but yields no image, so it ends with status 2 where the missing file gave
  // 1; either way the timer hears nothing.
  EXPECT_EQ(run({"program", timer_.devicePath(), dir_.string()}).status, 2);
  EXPECT_TRUE(timer_.receivedBytes().empty());
}

TEST_F(CommandLineToolTest, ProgramReportsAMissingEchoAsAWriteError) {
  timer_.setFaults({.wrongEcho = 'W'});
  const auto file = put("image.vtl", BytesOf(Patterned(3)));
  // Straight to the write, without the read that comes first otherwise.
  const CommandRun result =
      run({"program", "--full", "--no-backup", timer_.devicePath(), file.string()});
  EXPECT_EQ(result.status, 1);
  // With the default read before the write, the same fault would meet that read first and be
  // reported as a Read Error.
  EXPECT_EQ(result.err, "Write Error (" + timer_.devicePath() +
                            ": the timer answered the command with another byte)\n");
}

TEST_F(CommandLineToolTest, APortThatDoesNotOpenIsReportedWithTheSystemsReason) {
  const auto file = put("image.vtl", BytesOf(Patterned(3)));
  // A bare port name is looked up under /dev: the error shows the full path, while the hint
  // repeats the name as typed.
  const CommandRun missing = run({"program", "ttyVantrelNoSuchPort", file.string()});
  EXPECT_EQ(missing.status, 1);
  // The ports this machine has follow, or a line that it has none.
  EXPECT_THAT(missing.err,
              StartsWith("Port busy or not exist! (/dev/ttyVantrelNoSuchPort: No such file or "
                         "directory)\nHint: ttyVantrelNoSuchPort is not there"));

  SerialPort holder;
  // An assertion, because with the port free the read below would succeed and overwrite the file.
  ASSERT_TRUE(holder.open(timer_.devicePath()).opened);
  const CommandRun busy = run({"read", timer_.devicePath(), file.string()});
  EXPECT_EQ(busy.status, 1);
  // The holder is this process, which is no other program to name.
  EXPECT_EQ(busy.err, "Port busy or not exist! (" + timer_.devicePath() +
                          ": Device or resource busy)\nHint: Another program holds " +
                          timer_.devicePath() + "; sudo fuser -v " + timer_.devicePath() +
                          " names it.\n");
  // The refused command was a read into this file, so its contents must have survived.
  EXPECT_EQ(contents(file), BytesOf(Patterned(3)));
  holder.close();
  EXPECT_TRUE(timer_.receivedBytes().empty());
}

TEST_F(CommandLineToolTest, ShowsTheProgressOnlyWhenAskedTo) {
  const auto file = dir_ / "image.vtl";
  const CommandRun quiet = run({"read", timer_.devicePath(), file.string()});
  EXPECT_EQ(quiet.err, "");
  // The last argument of run() switches the progress display on; the run before it leaves standard
  // error empty.
  const CommandRun shown = run({"read", timer_.devicePath(), file.string()}, true);
  EXPECT_EQ(shown.status, 0);
  EXPECT_THAT(shown.err, StartsWith("\rRead eeprom [...."));
  // Every redraw starts with a carriage return and so overwrites the one before; the full bar is
  // 40 marks wide, and the newline after 100 % ends the line.
  EXPECT_THAT(shown.err, HasSubstr("\rRead eeprom [" + std::string(40, '#') + "] 100 %\n"));
}

TEST_F(CommandLineToolTest, ShowListsTheFile) {
  TimerImage image;
  image.applyLimitDefaults();
  image.setByte(ImageOffset::soundFlag, 1);
  const auto file = put("image.vtl", BytesOf(image));
  const CommandRun result = run({"show", file.string()});
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.out, StartsWith("fingerprint = "));
  // The leading newline ties each key to the start of a line, and one string for both entries also
  // fixes their order. Sound is on because of the byte set above; led was left alone.
  EXPECT_THAT(result.out, HasSubstr("\nsound = on\nled = off\n"));
  EXPECT_THAT(result.out, HasSubstr("\nmin_fly_voltage = 4031 mV\n"));
  EXPECT_EQ(run({"show", (dir_ / "none.vtl").string()}).status, 1);
}

struct UsageCase {
  const char* name;
  // The words after the program's name, as a shell would pass them.
  std::vector<std::string> arguments;
  int status;
  // Just the beginning is compared, so the rest of a usage text can change without touching the
  // table.
  const char* outStart;
  const char* errStart;
};

void PrintTo(const UsageCase& value, std::ostream* out) {
  *out << value.name;
}

class UsageTest : public CliTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(UsageTest, AnswersWithUsageAndStatus) {
  const CommandRun result = run(GetParam().arguments);
  EXPECT_EQ(result.status, GetParam().status);
  EXPECT_THAT(result.out, StartsWith(GetParam().outStart));
  EXPECT_THAT(result.err, StartsWith(GetParam().errStart));
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageTest,
    ::testing::Values(
        UsageCase{"Nothing", {}, 2, "", "Usage: vantrelprog-cli COMMAND"},
        UsageCase{"Help", {"--help"}, 0, "Usage: vantrelprog-cli COMMAND", ""},
        UsageCase{"ShortHelp", {"-h"}, 0, "Usage: vantrelprog-cli COMMAND", ""},
        UsageCase{"Version", {"--version"}, 0, "vantrelprog-cli " VANTREL_VERSION "\n", ""},
        UsageCase{"ReadHelp", {"read", "--help"}, 0, "Usage: vantrelprog-cli read PORT FILE", ""},
        UsageCase{"ProgramHelp",
                  {"program", "Com1", "-h"},
                  0,
                  "Usage: vantrelprog-cli program PORT FILE",
                  ""},
        UsageCase{"ShowHelp", {"show", "--help"}, 0, "Usage: vantrelprog-cli show FILE", ""},
        UsageCase{"ReadWithoutFile",
                  {"read", "Com1"},
                  2,
                  "",
                  "vantrelprog-cli read: wrong number of arguments\n"},
        UsageCase{"ShowTwoFiles",
                  {"show", "a.vtl", "b.vtl"},
                  2,
                  "",
                  "vantrelprog-cli show: wrong number of arguments\n"},
        UsageCase{
            "VerifyHelp", {"verify", "--help"}, 0, "Usage: vantrelprog-cli verify PORT FILE", ""},
        UsageCase{"DiffHelp", {"diff", "-h"}, 0, "Usage: vantrelprog-cli diff FILE1 FILE2", ""},
        UsageCase{"DiffOneFile",
                  {"diff", "a.vtl"},
                  2,
                  "",
                  "vantrelprog-cli diff: wrong number of arguments\n"},
        UsageCase{"UnknownProgramOption",
                  {"program", "Com1", "a.vtl", "--fast"},
                  2,
                  "",
                  "vantrelprog-cli program: unknown option \"--fast\"\n"},
        UsageCase{"ProgramOptionOnRead",
                  {"read", "--full", "Com1", "a.vtl"},
                  2,
                  "",
                  "vantrelprog-cli read: unknown option \"--full\"\n"},
        UsageCase{"UnknownCommand",
                  {"write", "Com1", "a.vtl"},
                  2,
                  "",
                  "vantrelprog-cli: unknown command \"write\"\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
