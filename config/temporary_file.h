// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "config/message_text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace vantrel {

// A new file in a folder, under a short name of its own, that becomes a
// file the user names only once every byte is on the disk: by taking that
// name over (replace) or by taking it only when it is free (placeAs). It
// goes away again unless it took a name.
class TemporaryFile {
 public:
  enum class Placement { Placed, NameTaken, Failed };

  explicit TemporaryFile(const std::filesystem::path& folder);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool isOpen() const;
  const std::filesystem::path& path() const { return path_; }
  const MessageText& reason() const { return reason_; }

  bool write(std::span<const std::uint8_t> bytes);
  // The owner and group of the file it is to replace, where this process
  // may give them away; a plain user keeps what the system allows.
  void takeOwnerOf(const std::filesystem::path& other);
  // Flushes the bytes to the disk and closes the file.
  bool close();
  bool replace(const std::filesystem::path& target);
  Placement placeAs(const std::filesystem::path& name);

 private:
  enum class Creation { Created, NameTaken, Failed };
  Creation create(const std::filesystem::path& candidate);
  void fail();
  void release();
#ifndef _WIN32
  bool flushFolder(const std::filesystem::path& target);
  Placement reserveAndReplace(const std::filesystem::path& name);
#endif

  std::filesystem::path path_;
  MessageText reason_;
  bool placed_ = false;
#ifdef _WIN32
  HANDLE handle_ = INVALID_HANDLE_VALUE;
#else
  int fd_ = -1;
#endif
};

}  // namespace vantrel
