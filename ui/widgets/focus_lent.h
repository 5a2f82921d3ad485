// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

namespace vantrel {

// Whether a field losing the focus for `reason` has it back by itself
// later, with nothing the user did in the field: a box or a popup menu
// (the field's own context menu, say) takes it for a while, or the desktop
// turned to another window. Typing open then stays open: the keys typed
// meanwhile went elsewhere, and only leaving the field ends it.
bool focusOnlyLent(Qt::FocusReason reason);

}  // namespace vantrel
