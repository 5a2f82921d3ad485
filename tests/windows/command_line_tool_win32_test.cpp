// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "tests/windows/com_port_timers.h"

using namespace vantrel;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Runs the command line tool inside the test process against timers behind COM ports, then checks
// the exit status, both output streams and the bytes on disk. The round trip programs a file into
// a timer and reads the same timer back, so its second half relies on the first. The failure cases
// share one test body and differ in the port they name and in how the error has to begin.
struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

class CommandLineToolWin32Test : public ScratchFolderTest {
 protected:
  static CommandRun Run(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    CommandLineTool tool(out, err, false);
    const int status = tool.run(arguments);
    return {status, out.str(), err.str()};
  }

  std::filesystem::path put(const std::string& name, const Bytes& bytes) {
    const auto path = dir_ / name;
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the tool opens the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  static Bytes Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
};

TEST_F(CommandLineToolWin32Test, HelpNamesThePortsAsWindowsNamesThem) {
  const CommandRun help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Com3 or COM12"), std::string::npos) << help.out;
  EXPECT_EQ(help.out.find("/dev/"), std::string::npos) << help.out;
}

TEST_F(CommandLineToolWin32Test, HelpNamesTheFoldersOfCopiesAsWindowsNamesThem) {
  const struct {
    const char* command;
    const char* folder;
  } cases[] = {{"read", "%LOCALAPPDATA%\\VantrelProg\\history"},
               {"program", "%LOCALAPPDATA%\\VantrelProg\\backups"}};
  for (const auto& c : cases) {
    const CommandRun help = Run({c.command, "--help"});
    EXPECT_EQ(help.status, 0) << c.command;
    EXPECT_NE(help.out.find(c.folder), std::string::npos) << help.out;
    EXPECT_EQ(help.out.find("~/"), std::string::npos) << help.out;
  }
}

TEST_F(CommandLineToolWin32Test, ProgramsAFileAndReadsItBackThroughAComPort) {
  Bytes image(TimerImage::Size);
  for (std::size_t i = 0; i < image.size(); ++i) {
    image[i] = static_cast<std::uint8_t>(i * 29 + 3);
  }
  const auto source = put("source.vtl", image);
  const CommandRun programmed = Run({"program", TimerPort("VANTREL_TIMER_PORT"), source.string()});
  EXPECT_EQ(programmed.status, 0) << programmed.err;
  EXPECT_EQ(programmed.out, "Programming compleeted\n");

  const auto copy = put("copy.vtl", Bytes(500, 0xEE));
  const CommandRun read = Run({"read", TimerPort("VANTREL_TIMER_PORT"), copy.string()});
  EXPECT_EQ(read.status, 0) << read.err;
  EXPECT_EQ(read.out, "Readout compleeted\n");
  EXPECT_EQ(Contents(copy), image);
  // What the file held before is kept, and the tool says where.
  const std::string kept = "Earlier version: ";
  ASSERT_EQ(read.err.rfind(kept, 0), 0u) << read.err;
  ASSERT_EQ(read.err.back(), '\n');
  EXPECT_EQ(Contents(read.err.substr(kept.size(), read.err.size() - kept.size() - 1)),
            Bytes(500, 0xEE));
}

struct ReadFailure {
  const char* name;
  // A function, so the environment is read when the case runs and not while the cases are being
  // registered.
  std::function<std::string()> port;
  const char* message;
};

void PrintTo(const ReadFailure& value, std::ostream* out) {
  *out << value.name;
}

class FailedReadWin32Test : public CommandLineToolWin32Test,
                            public ::testing::WithParamInterface<ReadFailure> {};

TEST_P(FailedReadWin32Test, LeavesTheFileExactlyAsItWas) {
  const Bytes before(100, 0x42);
  const auto file = put("keep.vtl", before);
  // Called once and kept: each call of BreakingTimerPort uses up a timer, and the message has to
  // name the port that was read.
  const std::string port = GetParam().port();
  const CommandRun result = Run({"read", port, file.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  // A failed exchange names the port it was on.
  std::string message = GetParam().message;
  const std::string exchangeFailed = "Read Error (";
  if (message.rfind(exchangeFailed, 0) == 0) {
    message.insert(exchangeFailed.size(), port + ": ");
  }
  // Only the beginning is compared, which leaves the system's own wording open for a line that
  // goes away.
  EXPECT_EQ(result.err.rfind(message, 0), 0u) << result.err;
  EXPECT_EQ(Contents(file), before);
  // The kept file is the sole entry, so no partial or temporary file stays beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedReadWin32Test,
    ::testing::Values(ReadFailure{"NoEcho", [] { return TimerPort("VANTREL_SILENT_TIMER_PORT"); },
                                  "Read Error (the timer did not answer the command)\n"},
                      ReadFailure{"StopsHalfWay",
                                  [] { return TimerPort("VANTREL_STOPPING_TIMER_PORT"); },
                                  "Read Error (the timer stopped after 100 of 384 bytes)\n"},
                      ReadFailure{"LineGoesAway", BreakingTimerPort, "Read Error ("},
                      ReadFailure{"NoSuchPort", [] { return std::string("VantrelNoSuchPort"); },
                                  R"(Port busy or not exist! (\\.\VantrelNoSuchPort: )"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
