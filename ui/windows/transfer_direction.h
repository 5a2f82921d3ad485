// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantrel {

// Which way a transfer moves values: from the image or record into the
// controls, or from the controls back into the record (for the main window:
// into the image).
enum class TransferDirection { ToControls, ToRecord };

}  // namespace vantrel
