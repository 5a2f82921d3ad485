// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "config/file_outcome.h"

namespace vantrel {

// What becomes of the bytes an existing file holds past the new ones.
enum class FileTail { Keep, Drop };

// Makes the file start with `bytes`, creating it when there is none. The
// bytes go into a new file in the same folder, which reaches the disk before
// it takes the old file's name: a crash, a kill or a full disk on the way
// leaves the old file exactly as it was. An existing file keeps its
// permissions. NotOpened: the file cannot be written where it is named (a
// folder, a device, a read-only file, a folder that takes no new file);
// Failed: the writing itself failed and the old file is untouched.
FileOutcome WriteFileAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes, FileTail tail);

// Whether WriteFileAtomically could write the file now: the same look at
// the name and the same new file in its folder, without touching the file.
// Done, or NotOpened with the reason.
FileOutcome CheckFileWritable(const std::filesystem::path& path);

}  // namespace vantrel
