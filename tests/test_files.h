// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace vantrel {

// Bytes that each differ from the one before: `seed`, then on in `step`s.
inline std::vector<std::uint8_t> SteppedBytes(std::size_t size, std::uint8_t seed,
                                              std::uint8_t step) {
  // Sized once up front, so the loop only overwrites zeros and a size of 0 gives an empty vector.
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    // The cast keeps the low eight bits, so the values wrap: seed 250 and step 10 give 250, 4, 14.
    bytes[i] = static_cast<std::uint8_t>(seed + i * step);
  }
  return bytes;
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  // The stream is a temporary that closes at the end of this statement, so the file can be read
  // back at once.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that does not open reads as an empty vector, just like an empty file.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace vantrel
