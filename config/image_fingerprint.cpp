// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/image_fingerprint.h"

#include "config/sha256.h"

namespace vantrel {

namespace {

// These digits cover the first 6 of the digest's 32 bytes, as hex() writes two digits a byte.
constexpr std::size_t FingerprintDigits = 12;

}  // namespace

std::string ImageFingerprint(const TimerImage& image) {
  Sha256 hash;
  hash.add(image.bytes());
  return Sha256::hex(hash.finish()).substr(0, FingerprintDigits);
}

}  // namespace vantrel
