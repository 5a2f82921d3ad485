// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/image_fingerprint.h"

using namespace vantrel;

namespace {

// The length comes from size(), not from a terminator, so zero bytes inside the text are hashed
// too. The whole text goes in with one add(), which makes this the reference for the piecewise
// test.
std::string HashOf(const std::string& text) {
  Sha256 hash;
  hash.add(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  return Sha256::hex(hash.finish());
}

struct Vector {
  std::string message;
  const char* digest;
};

// The published test vectors, and lengths on either side of where the
// padding needs a block of its own.
TEST(Sha256Test, GivesTheStandardDigests) {
  // Padding adds a 0x80 byte and an 8-byte length. After 55 bytes that makes exactly 64, one
  // block; 56 bytes no longer leave room and spill into a second; 64 fill a block, so the padding
  // gets one to itself.
  const std::vector<Vector> vectors = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmn"
       "opqrsmnopqrstnopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
  };
  for (const Vector& vector : vectors) {
    EXPECT_EQ(HashOf(vector.message), vector.digest) << vector.message.size() << " bytes";
  }
}

// Pieces that end anywhere in a block give the digest of the whole.
TEST(Sha256Test, PiecesMakeTheSameDigestAsTheWhole) {
  std::string text;
  for (int i = 0; i < 300; ++i) {
    // The cast keeps the low eight bits, so i = 37 gives 259, stored as 3.
    text += static_cast<char>(i * 7);
  }
  const std::string whole = HashOf(text);
  // Sizes just below, at and above the 64-byte block, and 129, which spans two blocks and a byte.
  // substr() shortens the last piece: 300 bytes go in as 129, 129 and 42.
  for (const std::size_t piece : {1u, 3u, 55u, 63u, 64u, 65u, 129u}) {
    Sha256 hash;
    for (std::size_t at = 0; at < text.size(); at += piece) {
      const std::string part = text.substr(at, piece);
      hash.add(std::span(reinterpret_cast<const std::uint8_t*>(part.data()), part.size()));
    }
    EXPECT_EQ(Sha256::hex(hash.finish()), whole) << piece;
  }
}

// Worked out with sha256sum over 384 zero bytes and over the bytes 0..383
// taken modulo 256.
TEST(ImageFingerprintTest, IsTheStartOfTheImagesDigest) {
  TimerImage zeros;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    // Writing every byte keeps the expected digest independent of what a new image holds.
    zeros.setByte(i, 0);
  }
  EXPECT_EQ(ImageFingerprint(zeros), "a1a4f5721c1c");
  TimerImage counting;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    // The cast wraps at 256, so offsets 256 to 383 hold 0 to 127 again.
    counting.setByte(i, static_cast<std::uint8_t>(i));
  }
  EXPECT_EQ(ImageFingerprint(counting), "f34de92ca27e");
}

}  // namespace
