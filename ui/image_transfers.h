#pragma once

#include <QString>
#include <cstdint>

#include "link/image_transfer.h"

class QWidget;

namespace vantrel {

class CVantrelProgDlg;
class SerialPort;

// The four transfers between the main window's timer image and the timer:
// the whole image ("Read out!", "Program!") and the limits block alone (the
// limit setup window's "Read" and "Program"). Each runs from its open to
// its close inside the handler that started it, on the main window's port.
class ImageTransfers {
 public:
  explicit ImageTransfers(CVantrelProgDlg& window) : window_(window) {}

  void ReadOut();
  void Program();
  // True when the limits were read to the end; `owner` is the window whose
  // messages these are.
  bool ReadLimits(QWidget* owner);
  void ProgramLimits(QWidget* owner);

 private:
  struct Plan {
    std::uint8_t command;
    ImageBlock block;
    const char* status;
    const char* completion;
    const char* failure;
  };
  static const Plan ReadImage;
  static const Plan WriteImage;
  static const Plan ReadLimitsBlock;
  static const Plan WriteLimitsBlock;

  // The exchange on an open port, from the handshake to closing the port;
  // shows the completion or the failure. True when it ran to its end.
  bool exchange(SerialPort& port, const Plan& plan, QWidget* owner);
  void fail(const Plan& plan, QWidget* owner, const QString& detail);

  CVantrelProgDlg& window_;
};

}  // namespace vantrel
