// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/message_text.h"
#include "link/port_listing.h"

namespace vantrel {

// The services that take serial adapters for themselves, and how to keep
// them off the timer's: brltty, the braille display driver, which takes
// some adapters away as soon as they appear, and ModemManager, which tries
// each new one as a modem. The system's files are read under `root`.

// How to keep brltty off `adapter` (null when not known).
MessageText BrlttyFix(const std::filesystem::path& root, const PortEntry* adapter);

// How to keep ModemManager off `adapter`, or off `device` when the adapter
// is not known.
MessageText ModemManagerFix(const PortEntry* adapter, const std::string& device);

// An adapter brltty took has no port, though its USB device is there: what
// to do about it, or empty when no adapter went that way. `ports` are
// those there are.
MessageText VanishedAdapter(const std::filesystem::path& root, const std::vector<PortEntry>& ports);

}  // namespace vantrel
