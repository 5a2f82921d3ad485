// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/show_command.h"

#include "cli/image_listing.h"

namespace vantrel {

int ShowCommand(ToolContext& tool, const std::string& fileName) {
  TimerImage image;
  image.applyLimitDefaults();
  FileOutcome read;
  if (const int status = tool.loadImage(image, fileName, Exit::Failure, read);
      status != Exit::Success) {
    return status;
  }
  WriteImageListing(tool.out(), image);
  return Exit::Success;
}

}  // namespace vantrel
