// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "config/file_outcome.h"
#include "config/image_difference.h"
#include "config/timer_image.h"
#include "link/block_writes.h"
#include "link/image_transfer.h"
#include "link/port_listing.h"
#include "link/serial_port.h"

namespace vantrel {

// Exit statuses of the tool. The comparing commands answer as diff(1) does.
namespace Exit {
inline constexpr int Success = 0;
inline constexpr int Failure = 1;
inline constexpr int UsageError = 2;
inline constexpr int Same = 0;
inline constexpr int Different = 1;
inline constexpr int Trouble = 2;
}  // namespace Exit

// What every command works with: the two streams, whether the progress bar
// shows, and the steps the commands share. Each step says what went wrong
// on `err` itself.
class ToolContext {
 public:
  ToolContext(std::ostream& out, std::ostream& err, bool showProgress);

  std::ostream& out() { return out_; }
  std::ostream& err() { return err_; }

  // The ports there are; the system's own unless a test gives others.
  std::vector<PortEntry> presentPorts() const { return portSource_(); }
  void setPortSource(std::function<std::vector<PortEntry>()> source) {
    portSource_ = std::move(source);
  }

  // Reads a configuration file: only a plain file (or a link to one) is
  // taken, since a pipe would never end and a device would give endless
  // bytes. Gives Success, `notOpened` for a file that does not open, or
  // UsageError for a name that is no file; `read` tells how much the file
  // held as it was read.
  int loadImage(TimerImage& image, const std::string& fileName, int notOpened, FileOutcome& read);
  // A file of another length is not a configuration as it stands: a short
  // one would need the rest made up (an empty file would pass for the
  // defaults), a long one holds more than the timer. Refuses a short one,
  // saying that nothing was `verb` ("programmed"); lets a long one go with
  // a word.
  bool holdsWholeImage(const std::string& fileName, const FileOutcome& read, const char* verb);
  // Whether `fileName` can take a new image: its folder takes new files and
  // the name is free or a plain file that may be written.
  bool canWrite(const std::string& fileName);
  bool openPort(SerialPort& port, const std::string& portName);

  // A signal that came ends a read after its current byte, by closing the
  // port, which also lets other programs have it at once.
  TransferResult readTimer(SerialPort& port, TimerImage& image, const char* status);
  // A first signal ends the writes after the block being written, which
  // leaves the timer waiting for nothing; a second one closes the port at
  // once, inside the block.
  BlockWrites writeBlocks(SerialPort& port, const TimerImage& image,
                          const std::vector<ImageBlock>& blocks);

  // What the command has done that cannot be taken back, such as "the
  // timer was programmed", for a failure that comes after it.
  const std::string& done() const { return done_; }
  void noteDone(std::string done) { done_ = std::move(done); }

  // Names the port, why the exchange failed and, for a timer that did not
  // answer, what to look at.
  int transferFailure(const char* text, const SerialPort& port);
  // After a stop signal: says what the timer holds now; gives the exit
  // status for the signal.
  int stopped(const std::string& timerHolds);
  // One line a differing field, worded as the windows word it, the first
  // image's value first, then the listing's name: "Data Set 2, Tow
  // position, Wing: 215 -> 40 [dataset2.tow_position.wing]". The exit
  // status tells whether any differ.
  int listDifference(const ImageDifference& difference);

 private:
  std::ostream& out_;
  std::ostream& err_;
  bool showProgress_;
  std::string done_;
  std::function<std::vector<PortEntry>()> portSource_ = &PresentPorts;
};

}  // namespace vantrel
