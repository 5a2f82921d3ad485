// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/show_command.h"

#include "cli/csv_listing.h"
#include "cli/image_listing.h"
#include "config/image_fingerprint.h"

namespace vantrel {

int ShowCommand(ToolContext& tool, const std::string& fileName, ListingFormat format) {
  TimerImage image;
  FileOutcome read;
  if (const int status = tool.loadImage(image, fileName, Exit::Failure, read);
      status != Exit::Success) {
    return status;
  }
  if (!tool.holdsWholeImage(fileName, read, "listed")) {
    return Exit::UsageError;
  }
  if (format == ListingFormat::Csv) {
    WriteCsvListing(tool.out(), image);
    return Exit::Success;
  }
  tool.out() << "fingerprint = " << ImageFingerprint(image) << '\n';
  WriteImageListing(tool.out(), image);
  return Exit::Success;
}

}  // namespace vantrel
