// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantrel {

// Opens the null device on whichever of descriptors 0, 1 and 2 a program
// was started without (`tool >&-`). Without it the next open, of a file or
// of the serial port, takes the lowest free descriptor, and whatever the
// program then prints goes into that file or down the line to the timer as
// commands. Call it first in main, before anything opens a file. False
// when a descriptor could not be filled: the caller must not go on.
bool OpenStandardDescriptors();

}  // namespace vantrel
