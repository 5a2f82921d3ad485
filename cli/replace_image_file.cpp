#include "cli/replace_image_file.h"

#include <random>
#include <string>

#include "config/image_file.h"

namespace vantrel {

namespace {

std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  std::random_device random;
  std::filesystem::path temporary = path;
  temporary += ".part-" + std::to_string(random());
  return temporary;
}

}  // namespace

FileOutcome ReplaceImageFile(const TimerImage& image, const std::filesystem::path& path) {
  const std::filesystem::path temporary = TemporaryBeside(path);
  FileOutcome outcome = CreateImageFile(temporary);
  if (outcome.done()) {
    outcome = WriteImageFile(image, temporary);
  }
  std::error_code error;
  if (outcome.done()) {
    std::filesystem::rename(temporary, path, error);
    if (!error) {
      return outcome;
    }
    outcome = {FileStatus::Failed, error.message()};
  }
  std::filesystem::remove(temporary, error);
  return outcome;
}

}  // namespace vantrel
