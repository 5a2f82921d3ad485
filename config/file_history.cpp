// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/file_history.h"

#include <string>
#include <system_error>

#include "config/sha256.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

// Gives each file a version folder under the root, and saves and lists versions there through a
// VersionStore made for the call. Both ways go through folderOf, which depends only on the root
// and the resolved path, so they meet in the same folder. A change to the label, the fingerprint
// or its length would leave folders already on disk unfound.
constexpr std::size_t FingerprintDigits = 12;

// One file reached by two names (a link, "..", a relative name) is one
// file: its versions are found whichever name it was saved under.
fs::path Resolved(const fs::path& file) {
  std::error_code error;
  // Follows links in the part of the path that exists, so a file not there yet resolves too. On an
  // error the absolute path is tidied as text only, with links left in.
  const fs::path resolved = fs::weakly_canonical(fs::absolute(file, error), error);
  return error ? fs::absolute(file, error).lexically_normal() : resolved;
}

std::string PathFingerprint(const fs::path& resolved) {
  // Hashing the UTF-8 form keeps the fingerprint independent of the system's narrow encoding.
  const std::u8string text = resolved.u8string();
  Sha256 hash;
  hash.add({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  return Sha256::hex(hash.finish()).substr(0, FingerprintDigits);
}

}  // namespace

VersionStore::Location FileHistory::DefaultLocation() {
  return VersionStore::DataFolder("history");
}

fs::path FileHistory::folderOf(const fs::path& file) const {
  const fs::path resolved = Resolved(file);
  const std::string label = VersionStore::LabelOf(resolved);
  const std::string name =
      (label.empty() ? std::string() : label + '-') + PathFingerprint(resolved);
  // Going through u8string makes the path read these bytes as UTF-8, not in the system's narrow
  // encoding.
  return root_ / fs::path(std::u8string(name.begin(), name.end()));
}

FileOutcome FileHistory::keep(const fs::path& file, std::span<const std::uint8_t> content,
                              std::chrono::system_clock::time_point takenAt,
                              VersionStore::Kept& kept) const {
  // The label comes from the resolved path, as in folderOf, so a save through a link is labelled
  // after its target.
  return VersionStore(folderOf(file), Kept)
      .save(content, VersionStore::LabelOf(Resolved(file)), takenAt, kept);
}

std::vector<fs::path> FileHistory::versionsOf(const fs::path& file) const {
  return VersionStore(folderOf(file), Kept).list();
}

}  // namespace vantrel
