// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "config/image_difference.h"
#include "config/timer_image.h"
#include "link/image_transfer.h"
#include "link/serial_port.h"

namespace vantrel {

// vantrelprog-cli: reads the timer into a file, programs a file into the
// timer, lists a file, and compares the timer or a file with a file.
// Results go to `out`, failures and the progress bar to `err`; run() gives
// the exit status.
class CommandLineTool {
 public:
  static constexpr int Success = 0;
  static constexpr int Failure = 1;
  static constexpr int UsageError = 2;
  // The comparing commands answer as diff(1) does.
  static constexpr int Same = 0;
  static constexpr int Different = 1;
  static constexpr int Trouble = 2;

  CommandLineTool(std::ostream& out, std::ostream& err, bool showProgress);

  // The words after the program name.
  int run(const std::vector<std::string>& arguments);

 private:
  struct ProgramOptions {
    bool full = false;
    bool backup = true;
    bool verify = true;
  };

  int read(const std::string& portName, const std::string& fileName);
  int program(const std::string& portName, const std::string& fileName,
              const ProgramOptions& options);
  int programOnOpenPort(SerialPort& port, const TimerImage& wanted, const ProgramOptions& options,
                        std::optional<std::filesystem::path>& backup);
  int verify(const std::string& portName, const std::string& fileName);
  int diff(const std::string& firstName, const std::string& secondName);
  int show(const std::string& fileName);

  TransferResult readTimer(SerialPort& port, TimerImage& image, const char* status);
  TransferResult writeBlocks(SerialPort& port, const TimerImage& image,
                             const std::vector<ImageBlock>& blocks);
  bool saveBackup(const TimerImage& image, std::optional<std::filesystem::path>& saved);
  bool openPort(SerialPort& port, const std::string& portName);
  bool loadImage(TimerImage& image, const std::string& fileName);
  int transferFailure(const char* text, const SerialPort& port);
  int listDifference(const ImageDifference& difference);
  int usageError(const std::string& problem, const std::string& command);

  std::ostream& out_;
  std::ostream& err_;
  bool showProgress_;
};

}  // namespace vantrel
