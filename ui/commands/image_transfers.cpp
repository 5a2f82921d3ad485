// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/image_transfers.h"

#include <QDateTime>
#include <QStringList>

#include "config/image_difference.h"
#include "config/stored_settings.h"
#include "link/connection_check.h"
#include "link/timer_protocol.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/image_programming.h"
#include "ui/commands/port_handle.h"
#include "ui/commands/transfer_failure.h"
#include "ui/dialogs/image_comparison_window.h"
#include "ui/dialogs/progress_window.h"
#include "ui/dialogs/review_changes_window.h"
#include "ui/model/configuration_model.h"
#include "ui/model/edit_session.h"
#include "ui/services/message_box_service.h"
#include "ui/widgets/number_text.h"

namespace vantrel {

namespace {

// A box taller than the screen helps no one: past this many fields the
// rest are only counted.
constexpr int MostFieldsNamed = 20;

// A read that fails part way may look as if half the timer's bytes came
// in: none did.
constexpr const char* WindowUnchanged = "The window's values are unchanged.";

}  // namespace

QString VerifyDetail(const ImageDifference& difference) {
  QStringList lines;
  for (const FieldDifference& field : difference.fields()) {
    if (lines.size() == MostFieldsNamed) {
      lines << QString("and %1 more").arg(difference.fields().size() - MostFieldsNamed);
      break;
    }
    lines << QString("%1: %2 written, %3 read")
                 .arg(QString::fromStdString(field.label), QString::fromStdString(field.shown[0]),
                      QString::fromStdString(field.shown[1]));
  }
  return lines.join('\n');
}

const ImageTransfers::Plan ImageTransfers::ReadImage{
    TimerCommand::ReadBlock, WholeImage, "Read eeprom", "Readout compleeted", "Read Error", nullptr,
    WindowUnchanged,
};
const ImageTransfers::Plan ImageTransfers::ReadLimitsBlock{
    TimerCommand::ReadBlock, LimitsBlock,  "Read eeprom",
    "Readout compleeted",    "Read Error", nullptr,
    WindowUnchanged,
};
const ImageTransfers::Plan ImageTransfers::WriteLimitsBlock{
    TimerCommand::WriteBlock, LimitsBlock,   "Write eeprom",
    "Program compleeted",     "Write Error", nullptr};
// A read-back that fails comes after the write: the timer holds the new
// bytes, unchecked, and the user must not take the failure for an unwritten
// timer.
const ImageTransfers::Plan ImageTransfers::VerifyLimitsBlock{
    TimerCommand::ReadBlock, LimitsBlock,  "Verify eeprom",
    "Program compleeted",    "Read Error", ReadBackNote};

// Live positioning stops before the read, so that the values arriving in
// the pages do not move the servos; the timer is not told ("Z"). What is
// read becomes one step, which undo takes back.
void ImageTransfers::readOut() {
  if (!parts_.files.offerToSaveChanges()) {
    return;
  }
  parts_.session.setManualConfig(0);
  SerialPort* port = parts_.port.openPort();
  TimerImage read = parts_.model.image();
  if (port && exchange(*port, ReadImage, read, parts_.owner)) {
    parts_.model.takeFromTimer(read, QDateTime::currentDateTime());
    parts_.session.bringIntoRange();
  }
}

// The port typed into the list is stored first, so it is the one opened.
// What is written is what the window shows: a value it can show only
// brought into range (that step undone) is brought into range again, and
// named, before anything reaches the timer.
SerialPort* ImageTransfers::openPortToProgram() {
  parts_.session.bringIntoRange();
  StoredSettings(parts_.settings).setPort(parts_.session.portName().toStdString());
  return parts_.port.openPort();
}

void ImageTransfers::program() {
  SerialPort* port = openPortToProgram();
  if (!port) {
    return;
  }
  ImageProgramming programming(parts_.owner, parts_.port, *port, parts_.model.heldFile());
  programming.run(parts_.model.image());
}

// The fields left unticked keep the window's values: the model is not
// changed, and Compare with timer shows them.
void ImageTransfers::reviewAndProgram() {
  SerialPort* port = openPortToProgram();
  if (!port) {
    return;
  }
  const TimerImage wanted = parts_.model.image();
  ImageProgramming programming(parts_.owner, parts_.port, *port, parts_.model.heldFile());
  programming.review(wanted, [this, &wanted](const TimerImage& held) -> std::optional<TimerImage> {
    ReviewChangesWindow review(held, wanted, parts_.owner);
    if (review.exec() != QDialog::Accepted) {
      return std::nullopt;
    }
    return review.chosen();
  });
}

bool ImageTransfers::readLimits(QWidget* owner, TimerImage& image) {
  SerialPort* port = parts_.port.openPort();
  return port && exchange(*port, ReadLimitsBlock, image, owner);
}

void ImageTransfers::programLimits(QWidget* owner) {
  if (SerialPort* port = parts_.port.openPort()) {
    program(*port, WriteLimitsBlock, VerifyLimitsBlock, owner);
  }
}

void ImageTransfers::compareWithTimer() {
  const TimerImage values = parts_.model.image();
  SerialPort* port = parts_.port.openPort();
  if (!port) {
    return;
  }
  TimerImage stored = values;
  ProgressWindow progress(ProgressWindow::Reading);
  if (!moveBlock(*port, ReadImage, stored, progress, parts_.owner)) {
    return;
  }
  progress.close();
  parts_.port.closePort();
  showDifference(ImageDifference(values, stored, NumberText().decimalMark().toStdString()));
}

// The port typed into the list is stored first, as for "Program!", so the
// port checked is the one shown.
void ImageTransfers::checkConnection() {
  StoredSettings(parts_.settings).setPort(parts_.session.portName().toStdString());
  SerialPort* port = parts_.port.openPort();
  if (!port) {
    return;
  }
  const ConnectionCheck check = CheckConnection(*port);
  const std::string portName = port->portName();
  const QString reason =
      check.answered
          ? QString()
          : transferFailureReason({TransferResult::EchoFailed, 0, 1, port->failureReason(),
                                   port->lastFailure(), portName});
  parts_.port.closePort();
  if (!check.answered) {
    MessageBoxService::show(parts_.owner,
                            {"Connection Error", MessageIcon::Error, MessageButtons::Ok, reason});
    return;
  }
  MessageBoxService::show(
      parts_.owner, {QString::fromStdString(AnsweredText(portName, check.took, PresentPorts())),
                     MessageIcon::Information});
}

bool ImageTransfers::exchange(SerialPort& port, const Plan& plan, TimerImage& image,
                              QWidget* owner) {
  ProgressWindow progress(ProgressWindow::Reading);
  if (!moveBlock(port, plan, image, progress, owner)) {
    return false;
  }
  // Beside the progress window, so that its last percentage stays in view.
  MessageRequest done{plan.completion, MessageIcon::Warning};
  done.keepInView = progress.window();
  MessageBoxService::show(owner, done);
  progress.close();
  parts_.port.closePort();
  return true;
}

// The bytes read back go into a copy: the configuration stays as the user
// made it, whatever the timer kept.
void ImageTransfers::program(SerialPort& port, const Plan& write, const Plan& verify,
                             QWidget* owner) {
  ProgressWindow progress(ProgressWindow::Programming);
  TimerImage written = parts_.model.image();
  TimerImage readBack = written;
  if (!moveBlock(port, write, written, progress, owner) ||
      !moveBlock(port, verify, readBack, progress, owner)) {
    return;
  }
  const ImageDifference difference(written, readBack, NumberText().decimalMark().toStdString());
  if (difference.empty()) {
    MessageBoxService::show(owner, {verify.completion, MessageIcon::Warning});
  }
  progress.close();
  parts_.port.closePort();
  if (!difference.empty()) {
    MessageRequest failure{"Verify Error", MessageIcon::Error, MessageButtons::Ok,
                           VerifyDetail(difference)};
    failure.detailIsList = true;
    MessageBoxService::show(owner, failure);
  }
}

bool ImageTransfers::moveBlock(SerialPort& port, const Plan& plan, TimerImage& image,
                               ProgressWindow& progress, QWidget* owner) {
  const bool answered = StartCommand(port, plan.command, ReplyTimeout::ReadBlock);
  if (!answered || !WriteBlockFrame(port, plan.block.start, plan.block.length)) {
    progress.close();
    fail(plan, owner,
         {answered ? TransferResult::DataFailed : TransferResult::EchoFailed, 0, plan.block.length,
          port.failureReason(), port.lastFailure(), port.portName()});
    return false;
  }
  if (!progress.window()) {
    progress.open();
    progress.show();
  }
  progress.showStatus(plan.status);
  progress.setBounds(plan.block.start, plan.block.end());
  int bytesMoved = 0;
  const TransferProgress showProgress = [&progress, &bytesMoved](int address) {
    ++bytesMoved;
    progress.showProgress(address + 1);
  };
  const bool moved = plan.command == TimerCommand::ReadBlock
                         ? ReadBlockData(port, image, plan.block, showProgress)
                         : WriteBlockData(port, image, plan.block, showProgress);
  if (!moved) {
    progress.close();
    fail(plan, owner,
         {TransferResult::DataFailed, bytesMoved, plan.block.length, port.failureReason(),
          port.lastFailure(), port.portName()});
  }
  return moved;
}

// A transfer that did not get through says so only once the port is closed
// and no progress window is left on the screen; a write says how far it
// came, as Program! does.
void ImageTransfers::fail(const Plan& plan, QWidget* owner, const TransferFailure& failure) {
  parts_.port.closePort();
  QString detail = transferFailureReason(failure);
  if (plan.failureNote) {
    detail = plan.failureNote + ('\n' + detail);
  }
  if (plan.unchangedNote) {
    detail += '\n' + QString(plan.unchangedNote);
  }
  if (plan.command == TimerCommand::WriteBlock) {
    detail += '\n' + howFarWritten(failure.bytesMoved, plan.block.length, false);
    if (failure.bytesMoved > 0) {
      detail += " Program again puts it right.";
    }
  }
  MessageBoxService::show(owner, {plan.failure, MessageIcon::Error, MessageButtons::Ok, detail});
}

void ImageTransfers::showDifference(const ImageDifference& difference) {
  if (difference.empty()) {
    MessageBoxService::show(parts_.owner,
                            {ImageComparisonWindow::SameText, MessageIcon::Information});
    return;
  }
  ImageComparisonWindow comparison(difference, parts_.owner);
  comparison.exec();
}

}  // namespace vantrel
