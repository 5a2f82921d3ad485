// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vantrel {

// SHA-256 of a run of bytes, fed in any number of pieces.
class Sha256 {
 public:
  using Digest = std::array<std::uint8_t, 32>;

  Sha256();

  void add(std::span<const std::uint8_t> bytes);
  // The digest of everything added; the object is spent afterwards.
  Digest finish();

  // Lower-case hexadecimal, two digits a byte.
  static std::string hex(const Digest& digest);

 private:
  void compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> block_{};
  std::size_t blockFill_ = 0;
  std::uint64_t length_ = 0;  // bytes added so far
};

}  // namespace vantrel
