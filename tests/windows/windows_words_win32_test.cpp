// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "config/windows_words.h"

using namespace vantrel;

namespace {

std::wstring Wide(const std::string& utf8) {
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                       static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                      wide.data(), size);
  return wide;
}

}  // namespace

// A French Windows says "Accès refusé": the windows and the tool get the
// accented letters as UTF-8, not in the system's code page. The system's
// language is the session's, so this runs in a French session of its own
// (scripts/test-windows.sh), which names the language it gave.
TEST(WindowsWords, AccentedWordsComeAsUtf8) {
  const char* language = std::getenv("VANTREL_SESSION_LANGUAGE");
  if (language == nullptr || std::string(language) != "fr") {
    GTEST_SKIP() << "runs in the French session";
  }
  const std::string words = WindowsWords(ERROR_ACCESS_DENIED);
  const std::wstring wide = Wide(words);
  ASSERT_FALSE(wide.empty()) << "not UTF-8: " << words;
  EXPECT_NE(wide.find(L'\u00e8'), std::wstring::npos) << words;
  EXPECT_NE(words.back(), '.');
  EXPECT_NE(words.back(), '\n');
}

TEST(WindowsWords, AnUnknownCodeIsNamedByItsNumber) {
  EXPECT_EQ(WindowsWords(0x2fffffff), "error 805306367");
}
