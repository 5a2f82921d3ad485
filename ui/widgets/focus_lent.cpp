// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/focus_lent.h"

namespace vantrel {

bool focusOnlyLent(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace vantrel
