// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vantrel {

// The width a window needs for the title bar to show `title` whole: the
// text in the bold the title bars of most desktops use, and room for the
// window's icon and its three buttons. A window narrower than this has its
// title cut short ("V...").
int titleRoom(const QString& title);

}  // namespace vantrel
