// SPDX-License-Identifier: GPL-3.0-or-later
// The listing of "vantrelprog-cli show" for an image of any bytes: one line
// for every field, whatever the field holds.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "cli/image_listing.h"

using namespace vantrel;

namespace {

std::string ListingOf(const TimerImage& image) {
  std::ostringstream out;
  WriteImageListing(out, image);
  return out.str();
}

std::size_t LineCount(const std::string& listing) {
  return static_cast<std::size_t>(std::count(listing.begin(), listing.end(), '\n'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::size_t FieldCount = LineCount(ListingOf(TimerImage{}));
  TimerImage image;
  std::copy_n(data, std::min(size, TimerImage::Size), image.bytes().begin());
  const std::string listing = ListingOf(image);
  if (LineCount(listing) != FieldCount || listing.back() != '\n' ||
      listing.find(" = \n") != std::string::npos) {
    std::abort();
  }
  return 0;
}
