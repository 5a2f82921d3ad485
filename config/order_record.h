// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "config/file_outcome.h"

namespace vantrel {

// The order a store saved its copies in, as a file of its own beside them:
// one name a line, the oldest first.
class OrderRecord {
 public:
  // Far more than a store of ours ever writes, which names only the copies
  // it keeps; a file past it is something else.
  static constexpr std::uintmax_t MostBytes = 1024 * 1024;

  explicit OrderRecord(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }

  // No record there is an empty one. Failed, with the path and the reason,
  // when the name holds something that is no record to read.
  FileOutcome read();

  // Counting from 1 for the oldest name; 0 for a name it has no line of.
  std::size_t positionOf(const std::string& name) const;

  // Replaces the record with these names, the oldest first, whole or not
  // at all.
  FileOutcome write(const std::vector<std::string>& names) const;

 private:
  std::filesystem::path path_;
  std::map<std::string, std::size_t> positions_;
};

}  // namespace vantrel
