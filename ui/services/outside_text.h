// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

namespace vantrel {

// Text that came from outside the program (a file's name, a port's name,
// a folder from the environment) as the boxes show it: its control
// characters written out ("\n", "\x1b"), so that a newline in a name
// cannot pass for the end of the program's own line.
QString outsideText(const QString& text);
QString outsideText(const std::string& text);

// A file's name without its folder, as the boxes name a file.
QString shownFileName(const QString& path);
// A full path, with the system's separators.
QString shownPath(const QString& path);

}  // namespace vantrel
