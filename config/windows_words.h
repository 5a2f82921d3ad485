// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifdef _WIN32

#include <string>

namespace vantrel {

// Windows' own words for one of its error codes, without the trailing full
// stop and line break, in UTF-8 as every other text the program hands on:
// the ANSI form of the words comes in the system's code page, which the
// windows would garble and which no path beside it in a sentence shares.
std::string WindowsWords(unsigned long error);

}  // namespace vantrel

#endif
