// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

#include "config/timer_image.h"
#include "link/image_transfer.h"
#include "ui/commands/box_owner.h"

class QWidget;

namespace vantrel {

class ConfigurationModel;
class EditSession;
class FileCommands;
class ImageDifference;
class PortHandle;
class ProgressWindow;
class SerialPort;
class SettingsStore;
struct TransferFailure;

// Said when a read back fails after the write went through.
inline constexpr const char* ReadBackNote =
    "The timer was written, but it could not be read back to check it.";

// One line per field the timer did not keep, value written and value read.
QString VerifyDetail(const ImageDifference& difference);

// The transfers between the configuration being edited and the timer: the
// whole image ("Read out!", and "Program!" and its review through
// ImageProgramming) and
// the limits block alone (the limit setup window's "Read" and "Program"),
// and the comparison of the configuration with the timer's. Each runs from
// its open to its close inside the handler that started it, on one port
// handle. Whatever writes reads the block back and compares, for nothing on
// the line checks the bytes. Boxes open on `owner` unless said otherwise.
class ImageTransfers {
 public:
  struct Parts {
    ConfigurationModel& model;
    EditSession& session;
    FileCommands& files;
    PortHandle& port;
    SettingsStore& settings;
    BoxOwner& owner;
  };
  explicit ImageTransfers(const Parts& parts) : parts_(parts) {}

  void readOut();
  void program();
  // As program(), but the fields the timer holds otherwise are listed
  // first, and only those the user leaves ticked are written. The window's
  // values stay as they are.
  void reviewAndProgram();
  // Reads the timer's limits into `image`; true when they were read to the
  // end. `owner` is the window whose messages these are.
  bool readLimits(QWidget* owner, TimerImage& image);
  // Programs the configuration's limits.
  void programLimits(QWidget* owner);
  // Reads the timer's image and shows the fields in which it differs from
  // the window's values. Changes nothing, in the window or in the timer.
  void compareWithTimer();
  // Asks the timer for one byte and says how fast it answered, or why it
  // did not. Nothing is written and no servo moves.
  void checkConnection();

 private:
  struct Plan {
    std::uint8_t command;
    ImageBlock block;
    const char* status;
    const char* completion;
    const char* failure;
    // Told before the reason of a failure: what the timer holds by then.
    const char* failureNote;
    // Told after it: what the failure left as it was.
    const char* unchangedNote = nullptr;
  };
  static const Plan ReadImage;
  static const Plan ReadLimitsBlock;
  static const Plan WriteLimitsBlock;
  static const Plan VerifyLimitsBlock;

  // The exchange on an open port, from the handshake to closing the port;
  // shows the completion or the failure. True when it ran to its end.
  bool exchange(SerialPort& port, const Plan& plan, TimerImage& image, QWidget* owner);
  // The write, then the read back into a copy, under one progress window.
  void program(SerialPort& port, const Plan& write, const Plan& verify, QWidget* owner);
  // One block under the progress window, which opens with the first block
  // of a transfer. On failure the window and the port are closed and the
  // failure is shown.
  bool moveBlock(SerialPort& port, const Plan& plan, TimerImage& image, ProgressWindow& progress,
                 QWidget* owner);
  void fail(const Plan& plan, QWidget* owner, const TransferFailure& failure);
  void showDifference(const ImageDifference& difference);
  // The open port of programming from the window, or null.
  SerialPort* openPortToProgram();

  Parts parts_;
};

}  // namespace vantrel
