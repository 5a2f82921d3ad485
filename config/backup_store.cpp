// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/backup_store.h"

namespace vantrel {

// Hands the timer's images to a VersionStore, which does the keeping; what is added here is the
// folder and the label taken from the programmed file.
BackupStore::Location BackupStore::DefaultLocation() {
  return VersionStore::DataFolder("backups");
}

FileOutcome BackupStore::save(const TimerImage& image, const std::filesystem::path& madeFor,
                              std::chrono::system_clock::time_point takenAt,
                              VersionStore::Kept& kept) const {
  // An empty path gets an empty label without going through LabelOf.
  const std::string label = madeFor.empty() ? std::string() : VersionStore::LabelOf(madeFor);
  return store_.save(image.bytes(), label, takenAt, kept);
}

}  // namespace vantrel
