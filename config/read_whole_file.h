// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "config/file_outcome.h"

namespace vantrel {

// The most a configuration file of ours holds: the image, and ample room
// for what another program kept past it, which a save carries over. A
// larger file is no configuration, and holding it whole would only take
// the memory.
inline constexpr std::size_t LargestConfigurationFile = 64 * 1024;

// Every byte of a configuration file, for telling later whether it changed
// and for keeping it before it is replaced. The size is looked at first,
// and no more than LargestConfigurationFile bytes are ever read: a larger
// file fails with the reason, even one that grows while it is read.
// NotOpened: there is no plain file to read (missing, a folder, a device,
// a pipe) or it does not open.
FileOutcome ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);

}  // namespace vantrel
