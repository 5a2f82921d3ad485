// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/image_transfers.h"

#include <QDateTime>
#include <QStringList>

#include "config/image_difference.h"
#include "config/stored_settings.h"
#include "link/connection_check.h"
#include "link/timer_transfers.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/image_programming.h"
#include "ui/commands/port_handle.h"
#include "ui/commands/range_bringing.h"
#include "ui/commands/transfer_failure.h"
#include "ui/commands/transfer_words.h"
#include "ui/dialogs/field_words.h"
#include "ui/dialogs/image_comparison_window.h"
#include "ui/dialogs/progress_window.h"
#include "ui/dialogs/review_changes_window.h"
#include "ui/model/configuration_model.h"
#include "ui/model/edit_session.h"
#include "ui/services/message_box_service.h"
#include "ui/services/translated_text.h"
#include "ui/widgets/field_names.h"
#include "ui/widgets/number_text.h"

namespace vantrel {

namespace {

// A box taller than the screen helps no one: past this many fields the
// rest are only counted.
constexpr int MostFieldsNamed = 20;

// A read that fails part way may look as if half the timer's bytes came
// in: none did.
QString windowUnchanged() {
  return QCoreApplication::translate("vantrel::ImageTransfers",
                                     "The window's values are unchanged.");
}

}  // namespace

QString VerifyDetail(const ImageDifference& difference) {
  QStringList lines;
  for (const FieldDifference& field : difference.fields()) {
    if (lines.size() == MostFieldsNamed) {
      const int more = static_cast<int>(difference.fields().size()) - MostFieldsNamed;
      //: The last line of a list of fields, counting those not named.
      lines << QCoreApplication::translate("vantrel::ImageTransfers", "and %1 more", nullptr, more)
                   .arg(more);
      break;
    }
    //: A field the timer did not keep: its name, the value written, the value read back.
    lines << QCoreApplication::translate("vantrel::ImageTransfers", "%1: %2 written, %3 read")
                 .arg(FieldNames::label(*field.field), FieldWords::shown(field, 0),
                      FieldWords::shown(field, 1));
  }
  return lines.join('\n');
}

// Live positioning stops before the read, so that the values arriving in
// the pages do not move the servos; the timer is not told ("Z"). What is
// read becomes one step, which undo takes back.
void ImageTransfers::readOut() {
  if (!parts_.files.offerToSaveChanges()) {
    return;
  }
  parts_.session.setManualConfig(0);
  SerialPort* port = parts_.port.openPort();
  if (!port) {
    return;
  }
  TimerImage read = parts_.model.image();
  ProgressWindow progress(ProgressWindow::Reading);
  if (presentRead(ReadOut(*port, read, progress), progress, parts_.owner)) {
    parts_.model.takeFromTimer(read, QDateTime::currentDateTime());
    bringIntoRange(parts_.model, parts_.owner);
  }
}

// The port typed into the list is stored first, so it is the one opened.
// What is written is what the window shows: a value it can show only
// brought into range (that step undone) is brought into range again, and
// named, before anything reaches the timer.
SerialPort* ImageTransfers::openPortToProgram() {
  bringIntoRange(parts_.model, parts_.owner);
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
  if (!port) {
    return false;
  }
  ProgressWindow progress(ProgressWindow::Reading);
  return presentRead(ReadLimits(*port, image, progress), progress, owner);
}

// The bytes read back go into a copy: the configuration stays as the user
// made it, whatever the timer kept. A failed write says how far it came,
// as Program! does; a read back that fails comes after the write: the
// timer holds the new bytes, unchecked, and the user must not take the
// failure for an unwritten timer.
void ImageTransfers::programLimits(QWidget* owner) {
  SerialPort* port = parts_.port.openPort();
  if (!port) {
    return;
  }
  ProgressWindow progress(ProgressWindow::Programming);
  const TimerImage written = parts_.model.image();
  TimerImage readBack = written;
  const TransferOutcome outcome = ProgramLimits(*port, written, readBack, progress);
  if (outcome.ending == TransferEnding::Failed && outcome.step == TransferStep::Write) {
    QString howFar = howFarWritten(outcome.bytesMoved, outcome.bytesAsked, false);
    if (outcome.bytesMoved > 0) {
      //: After how far a write of the limits came; "Program" is the limit window's button.
      howFar = tr("%1 Program again puts it right.").arg(howFar);
    }
    fail(TransferWords::writeError(), outcome, progress, owner, {}, howFar);
    return;
  }
  if (outcome.ending == TransferEnding::Failed) {
    fail(TransferWords::readError(), outcome, progress, owner, TransferWords::readBackNote(), {});
    return;
  }
  if (outcome.done()) {
    MessageBoxService::show(owner, {tr("Program compleeted"), MessageIcon::Warning});
  }
  progress.close();
  parts_.port.closePort();
  if (outcome.ending == TransferEnding::ReadBackDiffers) {
    MessageRequest failure{
        TransferWords::verifyError(), MessageIcon::Error, MessageButtons::Ok,
        VerifyDetail(ImageDifference(written, readBack, NumberText().decimalMark().toStdString()))};
    failure.detailIsList = true;
    MessageBoxService::show(owner, failure);
  }
}

void ImageTransfers::compareWithTimer() {
  const TimerImage values = parts_.model.image();
  SerialPort* port = parts_.port.openPort();
  if (!port) {
    return;
  }
  ProgressWindow progress(ProgressWindow::Reading);
  const Comparison comparison =
      CompareWithTimer(*port, values, progress, NumberText().decimalMark().toStdString());
  if (comparison.outcome.ending == TransferEnding::Failed) {
    fail(TransferWords::readError(), comparison.outcome, progress, parts_.owner, {},
         windowUnchanged());
    return;
  }
  progress.close();
  parts_.port.closePort();
  if (comparison.outcome.done()) {
    showDifference(comparison.difference);
  }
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
    MessageBoxService::show(parts_.owner, {TransferWords::connectionError(), MessageIcon::Error,
                                           MessageButtons::Ok, reason});
    return;
  }
  MessageBoxService::show(parts_.owner,
                          {translatedText(AnsweredText(portName, check.took, PresentPorts())),
                           MessageIcon::Information});
}

bool ImageTransfers::presentRead(const TransferOutcome& read, ProgressWindow& progress,
                                 QWidget* owner) {
  if (read.ending == TransferEnding::Failed) {
    fail(TransferWords::readError(), read, progress, owner, {}, windowUnchanged());
    return false;
  }
  if (read.done()) {
    MessageRequest done{tr("Readout compleeted"), MessageIcon::Warning};
    done.keepInView = progress.window();
    MessageBoxService::show(owner, done);
  }
  progress.close();
  parts_.port.closePort();
  return read.done();
}

void ImageTransfers::fail(const QString& text, const TransferOutcome& outcome,
                          ProgressWindow& progress, QWidget* owner, const QString& before,
                          const QString& after) {
  progress.close();
  SerialPort& port = *parts_.port.handle();
  QString detail =
      transferFailureReason({outcome.result, outcome.bytesMoved, outcome.bytesAsked,
                             port.failureReason(), port.lastFailure(), port.portName()});
  parts_.port.closePort();
  if (!before.isEmpty()) {
    detail = before + '\n' + detail;
  }
  if (!after.isEmpty()) {
    detail += '\n' + after;
  }
  MessageBoxService::show(owner, {text, MessageIcon::Error, MessageButtons::Ok, detail});
}

void ImageTransfers::showDifference(const ImageDifference& difference) {
  if (difference.empty()) {
    MessageBoxService::show(parts_.owner,
                            {ImageComparisonWindow::sameText(), MessageIcon::Information});
    return;
  }
  ImageComparisonWindow comparison(difference, parts_.owner);
  comparison.exec();
}

}  // namespace vantrel
