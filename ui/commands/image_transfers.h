// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

#include "config/timer_image.h"
#include "link/image_transfer.h"
#include "link/transfer_outcome.h"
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

// One line per field the timer did not keep, value written and value read.
QString VerifyDetail(const ImageDifference& difference);

// The transfers between the configuration being edited and the timer: the
// whole image ("Read out!", and "Program!" and its review through
// ImageProgramming), the limits block alone (the limit setup window's
// "Read" and "Program"), and the comparison of the configuration with the
// timer's. The link runs each, under a progress window; here it is opened
// and closed on one port handle inside the handler that started it, and its
// outcome shown. Boxes open on `owner` unless said otherwise.
class ImageTransfers {
  Q_DECLARE_TR_FUNCTIONS(vantrel::ImageTransfers)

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
  // A read that ran to its end says so beside the progress window, so that
  // its last percentage stays in view, and lets the port go. True when it
  // did.
  bool presentRead(const TransferOutcome& read, ProgressWindow& progress, QWidget* owner);
  // A transfer that did not get through says so only once the port is
  // closed and no progress window is left on the screen: `text` with the
  // reason, after `before` and before `after` where given.
  void fail(const QString& text, const TransferOutcome& outcome, ProgressWindow& progress,
            QWidget* owner, const QString& before, const QString& after);
  void showDifference(const ImageDifference& difference);
  // The open port of programming from the window, or null.
  SerialPort* openPortToProgram();

  Parts parts_;
};

}  // namespace vantrel
