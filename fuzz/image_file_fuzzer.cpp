// A configuration file of any bytes, loaded and listed as "show" lists it.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/command_line_tool.h"

using namespace vantrel;

namespace {

std::string ListingOf(const std::filesystem::path& file, int& status) {
  std::ostringstream out;
  std::ostringstream err;
  CommandLineTool tool(out, err, false);
  status = tool.run({"show", file.string()});
  return out.str();
}

const std::filesystem::path& ScratchFile() {
  static const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                            ("vantrel-fuzz-" + std::to_string(::getpid()) + ".vtl");
  return path;
}

void RemoveScratchFile() {
  std::error_code ignored;
  std::filesystem::remove(ScratchFile(), ignored);
}

// Every field gets one line whatever the file holds, so a listing of the
// empty file (the defaults) has as many lines as any other.
std::size_t LineCount(const std::string& listing) {
  return static_cast<std::size_t>(std::count(listing.begin(), listing.end(), '\n'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::size_t FieldCount = [] {
    std::atexit(RemoveScratchFile);
    std::ofstream(ScratchFile(), std::ios::binary | std::ios::trunc);
    int status = 0;
    return LineCount(ListingOf(ScratchFile(), status));
  }();
  std::ofstream(ScratchFile(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  int status = -1;
  const std::string listing = ListingOf(ScratchFile(), status);
  if (status != CommandLineTool::Success || LineCount(listing) != FieldCount ||
      listing.back() != '\n') {
    std::abort();
  }
  return 0;
}
