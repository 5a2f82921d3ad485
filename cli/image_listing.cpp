// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/image_listing.h"

#include "config/image_field.h"

namespace vantrel {

// Prints the fields in the order of ImageField::All(), so two listings line up field by field.
void WriteImageListing(std::ostream& out, const TimerImage& image) {
  for (const ImageField& field : ImageField::All()) {
    out << field.name() << " = " << field.listedValue(image) << '\n';
  }
}

}  // namespace vantrel
