#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "config/timer_image.h"
#include "link/image_transfer.h"
#include "link/serial_port.h"

namespace vantrel {

// vantrelprog-cli: reads the timer into a file, programs a file into the
// timer, and lists a file. Results go to `out`, failures and the progress
// bar to `err`; run() gives the exit status.
class CommandLineTool {
 public:
  static constexpr int Success = 0;
  static constexpr int Failure = 1;
  static constexpr int UsageError = 2;

  CommandLineTool(std::ostream& out, std::ostream& err, bool showProgress);

  // The words after the program name.
  int run(const std::vector<std::string>& arguments);

 private:
  int read(const std::string& portName, const std::string& fileName);
  int program(const std::string& portName, const std::string& fileName);
  int show(const std::string& fileName);
  bool openPort(SerialPort& port, const std::string& portName);
  bool loadImage(TimerImage& image, const std::string& fileName);
  int transferFailure(const char* text, TransferResult result, const SerialPort& port);
  int usageError(const std::string& problem, const std::string& command);

  std::ostream& out_;
  std::ostream& err_;
  bool showProgress_;
};

}  // namespace vantrel
