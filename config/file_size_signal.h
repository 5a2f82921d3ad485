// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantrel {

// Makes a write past the file size limit (ulimit -f) fail with "File too
// large", as a full disk fails one, instead of killing the program with
// SIGXFSZ: a killed program says nothing, leaves its temporary files
// behind and may hold the port. Each program calls it once, at its start.
void LetWritesPastTheSizeLimitFail();

}  // namespace vantrel
