// SPDX-License-Identifier: GPL-3.0-or-later
// Our programs started with no room to write a file (ulimit -f 0): each
// says why its write failed, leaves no file behind and leaves the timer as
// it was.

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/version_store.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/tool_process.h"
#include "tests/test_images.h"

using namespace vantrel;
namespace fs = std::filesystem;

namespace {

struct Started {
  int status = -1;
  std::string err;
};

// Errors go to a pipe, which the limit does not touch.
Started RunWithNoRoom(const std::vector<std::string>& words) {
  int ends[2];
  if (::pipe(ends) != 0) {
    return {};
  }
  const pid_t pid = StartProgram(words, STDIN_FILENO, ends[1], ends[1], -1, 0);
  ::close(ends[1]);
  Started started;
  char chunk[512];
  for (ssize_t got; (got = ::read(ends[0], chunk, sizeof(chunk))) > 0;) {
    started.err.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(ends[0]);
  started.status = FinishProgram(pid);
  return started;
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code absent;
  for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
    if (entry.is_regular_file()) {
      files.push_back(entry.path());
    }
  }
  return files;
}

struct NoRoomCase {
  const char* name;
  std::vector<std::string> words;  // PORT and DIR stand for the timer's port and the scratch folder
  int status;
  const char* said;
};

void PrintTo(const NoRoomCase& c, std::ostream* out) {
  *out << c.name;
}

class FileSizeLimitTest : public CliTest, public ::testing::WithParamInterface<NoRoomCase> {};

TEST_P(FileSizeLimitTest, TheWriteFailsWithTheReasonAndLeavesNothing) {
  const TimerImage held = Patterned(7);
  timer_.setEeprom(held);
  const fs::path input = put("glider.vtl", BytesOf(Patterned(8)));
  std::vector<std::string> words;
  for (std::string word : GetParam().words) {
    for (const auto& [mark, value] :
         {std::pair{"PORT", timer_.devicePath()}, std::pair{"DIR", dir_.string()}}) {
      if (const std::size_t at = word.find(mark); at != std::string::npos) {
        word.replace(at, std::string(mark).size(), value);
      }
    }
    words.push_back(word);
  }
  const Started started = RunWithNoRoom(words);
  EXPECT_EQ(started.status, GetParam().status) << started.err;
  EXPECT_NE(started.err.find(GetParam().said), std::string::npos) << started.err;
  EXPECT_NE(started.err.find("File too large"), std::string::npos) << started.err;
  EXPECT_EQ(FilesBelow(dir_), std::vector<fs::path>{input});
  for (const fs::path& file : FilesBelow(backupFolder())) {
    EXPECT_EQ(file.filename(), VersionStore::LockFileName);
  }
  ASSERT_TRUE(timer_.waitUntilIdle(std::chrono::milliseconds(2000)));
  EXPECT_EQ(timer_.eeprom(), held);
  for (const SimulatedExchange& exchange : timer_.exchanges()) {
    EXPECT_NE(exchange.command, 'w');
  }
}

std::vector<NoRoomCase> Cases() {
  std::vector<NoRoomCase> cases{
      {"Read", {VANTREL_CLI_EXECUTABLE, "read", "PORT", "DIR/read.vtl"}, 1, "Cannot write "},
      {"ProgramsBackup",
       {VANTREL_CLI_EXECUTABLE, "program", "PORT", "DIR/glider.vtl"},
       1,
       "Cannot keep the backup in "},
  };
#ifdef VANTREL_GUI_EXECUTABLE
  cases.push_back({"WindowProgramsSheet",
                   {VANTREL_GUI_EXECUTABLE, "--sheet", "DIR/glider.html", "DIR/glider.vtl"},
                   1,
                   "Cannot write "});
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Programs, FileSizeLimitTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
