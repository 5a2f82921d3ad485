// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/csv_listing.h"
#include "tests/cli/cli_fixture.h"
#include "tests/test_images.h"

using namespace vantrel;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

using Record = std::vector<std::string>;

// A reader that follows RFC 4180 to the letter: records end in CR LF, a
// quoted field may hold commas, doubled quotes and line ends.
std::vector<Record> ParseCsv(const std::string& text) {
  std::vector<Record> records;
  Record record;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // This test must come before the closing-quote test: inside quotes, two quotes in a row
      // stand for one and the field goes on. In "say ""on""" the last three quotes read as one
      // doubled quote, then the closing one.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      record.push_back(std::exchange(field, {}));
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // A line end closes the field and the record together, so a record ending in a comma still
      // gets its last, empty field. The exchange leaves both empty for the next record.
      record.push_back(std::exchange(field, {}));
      records.push_back(std::exchange(record, {}));
      ++i;
    } else {
      // A CR or LF on its own outside quotes lands here and becomes part of the field, so wrong
      // line ends show up as wrong values or too few records.
      field += c;
    }
  }
  EXPECT_TRUE(field.empty() && record.empty()) << "the last record does not end in CR LF";
  return records;
}

// Splits each line at its first " = ", so a value may hold that text itself. Every line must have
// the separator.
std::vector<std::pair<std::string, std::string>> ShowLines(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const auto separator = line.find(" = ");
    lines.emplace_back(line.substr(0, separator), line.substr(separator + 3));
  }
  return lines;
}

// Takes the digest from the system's own tool, so the expected fingerprint does not rest on the
// program's hashing. Returns an empty string when the tool cannot be started or prints fewer than
// 64 characters.
std::string Sha256Sum(const std::filesystem::path& file) {
  const std::string command = "sha256sum '" + file.string() + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  // 64 hex digits and the terminating zero.
  char digest[65] = {};
  const bool read = pipe != nullptr && std::fread(digest, 1, 64, pipe) == 64;
  if (pipe != nullptr) {
    ::pclose(pipe);
  }
  return read ? std::string(digest) : std::string();
}

class ShowFormatsTest : public CliTest {};

TEST_F(ShowFormatsTest, FirstLineIsTheFingerprintOfTheFilesBytes) {
  for (const std::uint8_t seed : {0, 7, 200}) {
    const auto file = put("image.vtl", BytesOf(Patterned(seed)));
    const std::string digest = Sha256Sum(file);
    // Stops here if the tool gave nothing: an empty digest would make the expected text below
    // meaningless.
    ASSERT_EQ(digest.size(), 64u);
    const CommandRun shown = run({"show", file.string()});
    EXPECT_EQ(shown.status, 0);
    EXPECT_THAT(shown.out, StartsWith("fingerprint = " + digest.substr(0, 12) + "\nsound = "));
  }
}

// Of images whose values take in every kind of field at its edges: the
// CSV's records are show's lines, name for name and value for value.
TEST_F(ShowFormatsTest, CsvHoldsShowsNamesAndValues) {
  TimerImage powerSaveOff = Patterned(3);
  powerSaveOff.setWord(ImageOffset::powerOffTimeout, 0);
  TimerImage defaults;
  defaults.applyLimitDefaults();
  for (const TimerImage& image : {Patterned(0), Patterned(129), powerSaveOff, defaults}) {
    const auto file = put("image.vtl", BytesOf(image));
    const CommandRun shown = run({"show", file.string()});
    const CommandRun csv = run({"show", file.string(), "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<Record> records = ParseCsv(csv.out);
    const auto lines = ShowLines(shown.out);
    ASSERT_EQ(records.size(), lines.size());
    EXPECT_EQ(records[0], (Record{"name", "value", "unit"}));
    // Index 0 is the CSV's header on one side and show's fingerprint line on the other, so from 1
    // on the same index means the same field.
    for (std::size_t i = 1; i < records.size(); ++i) {
      ASSERT_EQ(records[i].size(), 3u);
      EXPECT_EQ(records[i][0], lines[i].first);
      // Show joins value and unit with a space, where the CSV has two fields: 5 and s must match
      // "5 s", while an empty unit adds no trailing space.
      const std::string unit = records[i][2].empty() ? "" : " " + records[i][2];
      EXPECT_EQ(records[i][1] + unit, lines[i].second) << lines[i].first;
    }
  }
}

TEST_F(ShowFormatsTest, FormatTakesCsvOrText) {
  const auto file = put("image.vtl", BytesOf(Patterned(1))).string();
  // Text is the default, and the option may stand before the file as well as after it.
  EXPECT_EQ(run({"show", "--format", "text", file}).out, run({"show", file}).out);
  const CommandRun unknown = run({"show", file, "--format", "xml"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_THAT(unknown.err, StartsWith("vantrelprog-cli show: --format takes csv or text\n"));
  EXPECT_EQ(run({"show", file, "--format"}).status, 2);
  // The option belongs to show: diff refuses it as a wrong command line.
  EXPECT_EQ(run({"diff", file, file, "--format", "csv"}).status, 2);
  const CommandRun missing = run({"show", (dir_ / "none.vtl").string(), "--format", "csv"});
  EXPECT_EQ(missing.status, 1);
  // Not even the CSV header is printed when the file cannot be read.
  EXPECT_EQ(missing.out, "");
}

TEST(CsvFieldTest, QuotesOnlyWhatMustBeQuoted) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"dataset1.step03.delay", "dataset1.step03.delay"},
      {"", ""},
      {"Step 3", "Step 3"},
      {"4,031", "\"4,031\""},
      {"say \"on\"", "\"say \"\"on\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"new\nline", "\"new\nline\""},
  };
  for (const auto& [text, field] : cases) {
    EXPECT_EQ(CsvField(text), field);
    // The round trip: with CR LF added, the field is a whole record of one field, even when the
    // text is empty.
    EXPECT_EQ(ParseCsv(field + "\r\n"), std::vector<Record>{Record{text}});
  }
}

}  // namespace
