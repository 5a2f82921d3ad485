#include "ui/image_transfers.h"

#include "config/stored_settings.h"
#include "link/timer_protocol.h"
#include "ui/c_progress_dlg.h"
#include "ui/c_vantrel_prog_dlg.h"
#include "ui/message_box_service.h"

namespace vantrel {

const ImageTransfers::Plan ImageTransfers::ReadImage{
    TimerCommand::ReadBlock, WholeImage, "Read eeprom", "Readout compleeted", "Read Error"};
const ImageTransfers::Plan ImageTransfers::WriteImage{
    TimerCommand::WriteBlock, WholeImage, "Write eeprom", "Programming compleeted", "Write Error"};
const ImageTransfers::Plan ImageTransfers::ReadLimitsBlock{
    TimerCommand::ReadBlock, LimitsBlock, "Read eeprom", "Readout compleeted", "Read Error"};
const ImageTransfers::Plan ImageTransfers::WriteLimitsBlock{
    TimerCommand::WriteBlock, LimitsBlock, "Write eeprom", "Program compleeted", "Write Error"};

// Live positioning stops before the read, so that the values arriving in
// the pages do not move the servos; the timer is not told ("Z").
void ImageTransfers::ReadOut() {
  window_.UpdateData(true);
  window_.setManualConfig(0);
  window_.UpdateData(false);
  SerialPort* port = window_.OpenPort();
  if (port && exchange(*port, ReadImage, &window_)) {
    window_.TransferImage(TransferDirection::ToControls);
    window_.markUnsavedChanges();
  }
}

// The port typed into the list is stored first, so it is the one opened.
void ImageTransfers::Program() {
  window_.UpdateData(true);
  StoredSettings(window_.settings()).setPort(window_.portName().toStdString());
  SerialPort* port = window_.OpenPort();
  if (port) {
    window_.TransferImage(TransferDirection::ToRecord);
    exchange(*port, WriteImage, &window_);
  }
}

bool ImageTransfers::ReadLimits(QWidget* owner) {
  SerialPort* port = window_.OpenPort();
  return port && exchange(*port, ReadLimitsBlock, owner);
}

void ImageTransfers::ProgramLimits(QWidget* owner) {
  if (SerialPort* port = window_.OpenPort()) {
    exchange(*port, WriteLimitsBlock, owner);
  }
}

bool ImageTransfers::exchange(SerialPort& port, const Plan& plan, QWidget* owner) {
  if (!StartCommand(port, plan.command, ReplyTimeout::ReadBlock) ||
      !WriteBlockFrame(port, plan.block.start, plan.block.length)) {
    fail(plan, owner, {});
    return false;
  }
  CProgressDlg progress;
  progress.Open();
  progress.show();
  progress.ShowStatus(plan.status);
  progress.SetBounds(plan.block.start, plan.block.end());
  const TransferProgress showProgress = [&progress](int address) {
    progress.ShowProgress(address);
  };
  const bool moved = plan.command == TimerCommand::ReadBlock
                         ? ReadBlockData(port, window_.image(), plan.block, showProgress)
                         : WriteBlockData(port, window_.image(), plan.block, showProgress);
  if (!moved) {
    progress.Close();
    fail(plan, owner, QString::fromStdString(port.failureReason()));
    return false;
  }
  // Beside the progress window, so that its last percentage stays in view.
  MessageRequest done{plan.completion, MessageIcon::Warning};
  done.keepInView = progress.window();
  MessageBoxService::show(owner, done);
  progress.Close();
  window_.ClosePort();
  return true;
}

// A transfer that did not get through says so only once the port is closed
// and no progress window is left on the screen.
void ImageTransfers::fail(const Plan& plan, QWidget* owner, const QString& detail) {
  window_.ClosePort();
  MessageBoxService::show(owner, {plan.failure, MessageIcon::Error, MessageButtons::Ok, detail});
}

}  // namespace vantrel
