// SPDX-License-Identifier: GPL-3.0-or-later
// Names from outside the tool reach the terminal with their control
// characters written out: an escape in a file's name must not work on it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"
#include "tests/test_images.h"

using namespace vantrel;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr const char* Hostile = "x\x1b[2J\n";
constexpr const char* WrittenOut = "x\\x1b[2J\\n";

// Any character below a space but the line ends the tool writes itself.
bool HasControlCharacter(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\n') {
      return true;
    }
  }
  return false;
}

class OutsideTextTest : public CliTest {};

TEST_F(OutsideTextTest, NamesInMessagesHaveTheirControlCharactersWrittenOut) {
  const std::string image = put("image.vtl", BytesOf(Patterned(4))).string();
  const std::string missing = (dir_ / (std::string(Hostile) + "missing.vtl")).string();
  const std::string shortFile = put(std::string(Hostile) + "short.vtl", Bytes(5, 1)).string();
  Bytes longer = BytesOf(Patterned(4));
  longer.resize(500);
  const std::string longFile = put(std::string(Hostile) + "long.vtl", longer).string();
  // The timer itself, reached by a name of the user's choosing.
  const std::filesystem::path port = dir_ / (std::string(Hostile) + "port");
  std::filesystem::create_symlink(timer_.devicePath(), port);
  timer_.setFaults({.noEcho = true});

  const struct {
    std::vector<std::string> arguments;
    int status;
  } cases[] = {
      {{"show", missing}, 1},
      {{"show", shortFile}, 2},
      {{"diff", image, shortFile}, 2},
      {{"program", timer_.devicePath(), shortFile}, 2},
      {{"read", "tty" + std::string(Hostile), image}, 1},
      {{"check", "tty" + std::string(Hostile)}, 1},
      {{"verify", port.string(), longFile}, 2},
      {{"check", port.string()}, 1},
      {{std::string(Hostile)}, 2},
      {{"show", "--" + std::string(Hostile), image}, 2},
  };
  for (const auto& c : cases) {
    const CommandRun result = run(c.arguments);
    SCOPED_TRACE(c.arguments[0] + ": " + result.err);
    EXPECT_EQ(result.status, c.status);
    EXPECT_FALSE(HasControlCharacter(result.out + result.err));
    EXPECT_NE(result.err.find(WrittenOut), std::string::npos);
  }
  EXPECT_EQ(contents(image), BytesOf(Patterned(4)));
}

}  // namespace
