// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/message_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace vantrel;

// Values come from outside: a port or a folder may be named "%2" and must
// be shown as it is named, whatever place holders the text has left.
TEST(MessageText, PutsEachValueInOnceAndLeavesTheRestAsItIs) {
  const struct {
    const char* pattern;
    std::vector<std::string> values;
    const char* filled;
  } cases[] = {
      {"%1 is held by %2.", {"tty%2", "cat (pid 7)"}, "tty%2 is held by cat (pid 7)."},
      {"%2 before %1", {"one", "two"}, "two before one"},
      {"%1 and %3", {"one"}, "one and %3"},
      {"100% of %1%", {"it"}, "100% of it%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(MessageText(c.pattern, c.values).english(), c.filled);
  }
}

TEST(MessageText, SentencesAndWhatIsBetweenThemFollowInOrder) {
  MessageText text = MessageText("%1 is not there.", {"ttyUSB3"}) + MessageText::Verbatim(" ");
  text += MessageText::Counted("The line took only %1 of %2 bytes.", 4, {"0", "4"});
  EXPECT_EQ(text.english(), "ttyUSB3 is not there. The line took only 0 of 4 bytes.");
  ASSERT_EQ(text.parts().size(), 3u);
  EXPECT_EQ(text.parts()[2].count, 4);
  EXPECT_TRUE(MessageText::Verbatim("").empty());
}

// A size past what an int holds still picks the form its last digits ask
// for: ...001 the form of one in the Slavic languages, ...296 another.
TEST(MessageText, ACountTooLargeForTheTranslatorKeepsItsLastDigits) {
  const struct {
    std::uintmax_t n;
    int count;
  } cases[] = {
      {0, 0},
      {65537, 65537},
      {2147483647, 2147483647},
      {3'000'000'001, 1'000'001},
      {4'294'967'296, 1'967'296},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(PluralCount(c.n), c.count);
  }
}
